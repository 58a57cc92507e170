#include "core/foundation/desktop/isolated_call.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quimbel {

namespace {

constexpr int failedWork = 3;
constexpr qint64 readChunk = 1 << 16;

/// What the process has mapped, which its memory limit counts.
qint64 addressSpace()
{
    QFile status("/proc/self/statm");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return status.readLine().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
}

bool writeAll(int fd, const QByteArray& data)
{
    for (qint64 done = 0; done < data.size();) {
        const ssize_t written = write(fd, data.constData() + done, std::size_t(data.size() - done));
        if (written < 0 && errno != EINTR)
            return false;
        done += std::max<ssize_t>(written, 0);
    }
    return true;
}

/// Only what a child of a threaded process may safely do: no lock that another thread could have
/// held at the fork is taken before the work.
[[noreturn]] void runChild(int fd, const std::function<QByteArray()>& work,
                           const IsolationLimits& limits, qint64 startSize)
{
    const rlim_t memory = rlim_t(startSize + limits.memory);
    const rlimit bound{memory, memory};
    setrlimit(RLIMIT_AS, &bound);
    // What the work prints, about a damaged file for one, is not the program's own output.
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
    }
    alarm(unsigned(limits.time.count()));
    try {
        const QByteArray result = work();
        _exit(writeAll(fd, result) ? 0 : failedWork);
    } catch (...) {
        _exit(failedWork);
    }
}

/// Everything that the child writes, until it closes its end or the time is up.
std::optional<QByteArray> readUntilClosed(int fd, std::chrono::seconds time)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + time;
    QByteArray data;
    QByteArray chunk(readChunk, Qt::Uninitialized);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd wanted{fd, POLLIN, 0};
        const int ready = poll(&wanted, 1, int(std::max<qint64>(left.count(), 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        const ssize_t got = read(fd, chunk.data(), std::size_t(chunk.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0 ? std::optional(data) : std::nullopt;
        data.append(chunk.constData(), got);
    }
}

} // namespace

std::optional<QByteArray> runIsolated(const std::function<QByteArray()>& work,
                                      const IsolationLimits& limits)
{
    const qint64 startSize = addressSpace();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        runChild(ends[1], work, limits, startSize);
    }
    close(ends[1]);
    std::optional<QByteArray> result;
    if (child > 0)
        result = readUntilClosed(ends[0], limits.time);
    close(ends[0]);
    if (child < 0)
        return std::nullopt;
    if (!result)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}

} // namespace quimbel
