/*
 * Checks that a skipped test makes the run fail under continuous integration and nowhere else. The
 * executable starts itself again with one test selected, and the exit code of that child is the
 * result.
 */
#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace quimbel::test {

namespace {

constexpr char probe[] = "QUIMBEL_SKIP_PROBE";

/// Runs this executable's skipping test alone, with CI set to the given value.
int exitCodeOfASkip(const QString& ci)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CI", ci);
    environment.insert(probe, "1");
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=ContinuousIntegration.SkipsWhenProbed"});
    EXPECT_TRUE(run.waitForFinished(60'000));
    return run.exitCode();
}

} // namespace

TEST(ContinuousIntegration, SkipsWhenProbed)
{
    // Without the probe variable the test passes, so an ordinary run in CI is not failed by it.
    if (qEnvironmentVariableIsSet(probe))
        GTEST_SKIP() << "the probe asked for a skip";
}

TEST(ContinuousIntegration, ASkippedTestFailsTheRunThereOnly)
{
    EXPECT_EQ(exitCodeOfASkip("true"), 1);
    EXPECT_EQ(exitCodeOfASkip("false"), 0);
    EXPECT_EQ(exitCodeOfASkip(""), 0);
}

} // namespace quimbel::test
