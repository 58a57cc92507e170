#include "core/foundation/error.h"
#include "core/model/schematic/file/schematic_file.h"
#include "support/foundation/test_environment.h"
#include "support/model/large_schematic.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace quimbel {

class DyingMachine : public testing::Test {
protected:
    QByteArray contents() const
    {
        QFile file(path_);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QByteArray save(const TSchema& schema) const
    {
        writeSchematic(schema, path_);
        return contents();
    }

    /// Saves the new schematic in another process, which ends with 1 when it is told of a failure.
    pid_t startSaving(rlim_t largestFile = RLIM_INFINITY) const
    {
        if (const pid_t child = fork())
            return child;
        const rlimit limit{largestFile, largestFile};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
        try {
            writeSchematic(new_, path_);
        } catch (const Error&) {
            _exit(1);
        }
        _exit(0);
    }

    static int waitFor(pid_t child)
    {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    const QString path_ = test::scratchPath("plan.kvs");
    const TSchema old_ = largeSchematic(1);
    const TSchema new_ = largeSchematic(2);
};

TEST_F(DyingMachine, AKilledSaveLeavesTheWholeOldFileOrTheWholeNewOne)
{
    constexpr int kills = 100;
    QElapsedTimer clock;
    clock.start();
    waitFor(startSaving());
    const qint64 microseconds = clock.nsecsElapsed() / 1000;
    const QByteArray after = contents();

    for (int moment = 0; moment < kills; ++moment) {
        const QByteArray before = save(old_);
        const pid_t child = startSaving();
        usleep(useconds_t(microseconds * moment / kills));
        kill(child, SIGKILL);
        waitFor(child);
        ASSERT_TRUE(contents() == before || contents() == after) << moment;
    }
}

TEST_F(DyingMachine, AFullDiskIsReportedAndKeepsTheOldFile)
{
    const QByteArray before = save(old_);
    const int status = waitFor(startSaving(rlim_t(before.size()) / 2));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_TRUE(contents() == before);
}

} // namespace quimbel
