#include "support/foundation/dying_child.h"

#include "core/foundation/error.h"
#include "support/foundation/seed.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <limits>
#include <random>
#include <stdexcept>

namespace quimbel::test {

namespace {

constexpr int wroteStatus = 0;
constexpr int refusedStatus = 1;
constexpr int brokeStatus = 2;
constexpr uid_t unprivilegedUser = 65534; ///< "nobody"
/// Kills fall up to this share past the time that the work takes alone, as a kill takes a
/// moment to arrive.
constexpr double lateShare = 1.2;

/// A child that has begun its work, with the pipe on which it said so.
struct Child {
    pid_t pid = -1;
    int began = -1;
};

void undergo(Hardship hardship)
{
    const rlimit limit{hardship.largestFile, hardship.largestFile};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN); // A write past the limit then fails, as on a full disk.
    if (hardship.withoutRights && geteuid() == 0 &&
        (setresgid(unprivilegedUser, unprivilegedUser, unprivilegedUser) != 0 ||
         setresuid(unprivilegedUser, unprivilegedUser, unprivilegedUser) != 0))
        _exit(brokeStatus);
}

[[noreturn]] void workAndEnd(const std::function<void()>& work, int began)
{
    const char signal = '1';
    if (write(began, &signal, 1) != 1)
        _exit(brokeStatus);
    try {
        work();
    } catch (const Error&) {
        _exit(refusedStatus);
    } catch (...) {
        _exit(brokeStatus);
    }
    _exit(wroteStatus);
}

/// Returns once the child has begun its work.
Child start(const std::function<void()>& work, Hardship hardship)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        undergo(hardship);
        workAndEnd(work, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    char signal = 0;
    const bool began = read(pipeEnds[0], &signal, 1) == 1;
    EXPECT_TRUE(began) << "the child ended before its work";
    return {pid, pipeEnds[0]};
}

ChildEnd waitFor(Child child)
{
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.began);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return ChildEnd::Killed;
    if (!WIFEXITED(status))
        return ChildEnd::Broke;
    switch (WEXITSTATUS(status)) {
    case wroteStatus:
        return ChildEnd::Wrote;
    case refusedStatus:
        return ChildEnd::Refused;
    default:
        return ChildEnd::Broke;
    }
}

/// How long the work takes in a child from its start, the faster of two runs, as the first may
/// set up caches and folders.
qint64 workTimeUs(const std::function<void()>& prepare, const std::function<void()>& work)
{
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 2; ++run) {
        prepare();
        const Child child = start(work, {});
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(waitFor(child), ChildEnd::Wrote) << "the work fails even when left alone";
        fastest = std::min(fastest, clock.nsecsElapsed() / 1000);
    }
    return fastest;
}

} // namespace

ChildEnd runInChild(const std::function<void()>& work, Hardship hardship)
{
    return waitFor(start(work, hardship));
}

ChildEnd killInChild(const std::function<void()>& work, useconds_t delayUs)
{
    const Child child = start(work, {});
    usleep(delayUs);
    kill(child.pid, SIGKILL);
    return waitFor(child);
}

KillRun killAtRandomMoments(const std::function<void()>& prepare, const std::function<void()>& work,
                            int kills, const std::function<void(int)>& check)
{
    KillRun run;
    run.workUs = workTimeUs(prepare, work);

    const unsigned seed = randomSeed();
    SCOPED_TRACE("QUIMBEL_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    // A busy machine may have slowed the timing runs: a work that ends before its kill shows
    // that it takes less, and the later kills keep within that.
    qint64 latestUs = qint64(double(run.workUs) * lateShare);
    for (int round = 0; round < kills && !testing::Test::HasFatalFailure(); ++round) {
        prepare();
        const qint64 delayUs = std::uniform_int_distribution<qint64>(0, latestUs)(random);
        const ChildEnd end = killInChild(work, useconds_t(delayUs));
        EXPECT_NE(end, ChildEnd::Broke) << "round " << round;
        ++(end == ChildEnd::Killed ? run.killed : run.finished);
        if (end != ChildEnd::Killed)
            latestUs = std::min(latestUs, qint64(double(delayUs) * lateShare));
        check(round);
    }
    std::cout << run.killed << " kills during the write, " << run.finished << " after it; it takes "
              << run.workUs << " µs\n";
    return run;
}

} // namespace quimbel::test
