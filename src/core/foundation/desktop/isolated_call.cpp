/*
 * Runs a registered piece of work in a second process of this same program, under limits of memory
 * and time. The parent passes name and limits as arguments and the input by standard input; the
 * child reads it to its end, runs the work and writes the result to its original standard output.
 * Exit code 0 alone means success: a crash, a timeout or another code gives the parent nothing.
 */
#include "core/foundation/desktop/isolated_call.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstring>
#include <map>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace quimbel {

namespace {

constexpr auto workOption = "--isolated-work";
constexpr int failedWork = 3;
constexpr int startTimeMs = 10'000;

// A static inside the function exists by the first registration, whatever the order in which the
// source files' statics are initialised.
std::map<std::string, IsolatedWork>& registeredWork()
{
    static std::map<std::string, IsolatedWork> known;
    return known;
}

/// What the process has mapped, which its memory limit counts.
qint64 addressSpace()
{
    QFile status("/proc/self/statm");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The first field counts pages: 50000 pages of 4096 bytes are 204800000 bytes.
    return status.readLine().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
}

void limitChild(qint64 memory, std::chrono::seconds time)
{
    // RLIMIT_AS bounds the whole address space, so what the program already maps is added to the
    // allowance.
    const auto bytes = rlim_t(addressSpace() + memory);
    const rlimit space{bytes, bytes};
    setrlimit(RLIMIT_AS, &space);
    const auto seconds = rlim_t(time.count());
    const rlimit processor{seconds, seconds};
    setrlimit(RLIMIT_CPU, &processor);
    alarm(unsigned(time.count())); // A child that waits rather than computes ends too.
}

QByteArray readAll(int fd)
{
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

bool writeAll(int fd, const QByteArray& data)
{
    // The flush makes a failed write show here, before the child reports success.
    QFile out;
    return out.open(fd, QIODevice::WriteOnly) && out.write(data) == data.size() && out.flush();
}

/// The child's standard output carries only the result: what the work prints, about a damaged
/// file for one, goes nowhere.
int resultChannel()
{
    const int result = dup(STDOUT_FILENO);
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    return result;
}

[[noreturn]] void runChild(const char* name, qint64 memory, std::chrono::seconds time)
{
    // Must come before the work runs, or its prints would mix with the result.
    const int result = resultChannel();
    const auto work = registeredWork().find(name);
    if (result < 0 || work == registeredWork().end())
        _exit(failedWork);
    limitChild(memory, time);
    try {
        const QByteArray output = work->second(readAll(STDIN_FILENO));
        _exit(writeAll(result, output) ? 0 : failedWork);
    } catch (...) {
        // Also reached when an allocation beyond the limit throws. `_exit` skips the destructors
        // of statics and the exit handlers, which belong to a full run of the program.
        _exit(failedWork);
    }
}

} // namespace

bool registerIsolatedWork(const char* name, IsolatedWork work)
{
    // A name already taken keeps its first work, and the answer is false.
    return registeredWork().emplace(name, work).second;
}

void runIsolatedWorkIfAsked(int argc, char** argv)
{
    constexpr int arguments = 5; // Program, option, name, memory, seconds.
    if (argc != arguments || std::strcmp(argv[1], workOption) != 0)
        return;
    runChild(argv[2], std::atoll(argv[3]), std::chrono::seconds(std::atoll(argv[4])));
}

std::optional<QByteArray> runIsolated(const char* name, const QByteArray& input,
                                      const IsolationLimits& limits)
{
    QProcess child;
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(
        QCoreApplication::applicationFilePath(),
        {workOption, name, QString::number(limits.memory), QString::number(limits.time.count())});
    if (!child.waitForStarted(startTimeMs))
        return std::nullopt;
    child.write(input);
    // The child reads until the end of its input, so it would wait on an open channel.
    child.closeWriteChannel();
    // The child bounds its own time; this one is for a child that stops the clock.
    const auto margin = std::chrono::seconds(1);
    // With a limit of 5 seconds the parent waits 6000 ms.
    const int waitMs = int(std::chrono::milliseconds(limits.time + margin).count());
    if (!child.waitForFinished(waitMs)) {
        child.kill();
        child.waitForFinished();
        return std::nullopt;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    return child.readAllStandardOutput();
}

} // namespace quimbel
