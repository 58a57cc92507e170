/*
 * Runs the real program twice to check that a second start passes its file to the first and ends.
 * The first process must be seen as running before the second starts; otherwise the second could
 * become the main one and never end by itself.
 */
#include "core/foundation/desktop/single_instance.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/test_environment.h"
#include "support/symbol_editor/plenor_test.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace quimbel::plenor {

namespace {

// The same limit bounds starting, becoming visible and ending, so a program that hangs fails the
// test instead of blocking it.
constexpr int startMs = 60'000;
constexpr int pollMs = 50;

/// The real program, on that file, until the test ends.
class RunningPlenor {
public:
    explicit RunningPlenor(const QString& file)
    {
        program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program_.setStandardOutputFile(QProcess::nullDevice());
        program_.start(test::programPath("Plenor"), {file});
        // A constructor cannot use a fatal gtest assertion, so a failed start is only recorded
        // here and shows again in the waits that follow.
        EXPECT_TRUE(program_.waitForStarted(startMs)) << program_.errorString().toStdString();
    }
    ~RunningPlenor()
    {
        program_.kill();
        // Waiting after the kill makes sure the process is gone before its QProcess is destroyed.
        // If it has already ended, both calls have nothing to do.
        program_.waitForFinished(startMs);
    }

    QProcess& process() { return program_; }

private:
    QProcess program_;
};

bool waitUntilRunning()
{
    QElapsedTimer clock;
    clock.start();
    while (!ProgrammeDejaOuvert("Plenor", false)) {
        // The time is checked only after a failed probe, so a program found late still counts as
        // running.
        if (clock.elapsed() > startMs)
            return false;
        QThread::msleep(pollMs);
    }
    return true;
}

} // namespace

TEST(PlenorProgram, ASecondStartHandsItsFileOverAndEnds)
{
    const QString first = test::scratchPath("a.xsy");
    const QString second = test::scratchPath("b.xsy");
    writeSymbolFile(PlenorTest::sampleSymbol(), first);
    writeSymbolFile(PlenorTest::sampleSymbol(), second);
    RunningPlenor running(first);
    ASSERT_TRUE(waitUntilRunning());

    RunningPlenor again(second);
    ASSERT_TRUE(again.process().waitForFinished(startMs));
    EXPECT_EQ(again.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(again.process().exitCode(), 0);
    // The first process must outlive the handover, not be replaced by the second.
    EXPECT_EQ(running.process().state(), QProcess::Running);
}

} // namespace quimbel::plenor
