/*
 * Runs the editor as a separate process and follows its save through a trace file, in which each
 * line stands for one step reached. The constructor starts the program with the trace path in its
 * environment; the waits and the kill then compare the number of lines with the number a step
 * needs. The kill ends the process and sorts the moment into before, during or after the save.
 */
#include "saving_program.h"

#include "support/foundation/test_environment.h"

#include <QFile>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <unistd.h>

namespace quimbel::test {

namespace {

constexpr int processMs = 120'000;
constexpr useconds_t pollUs = 100;

int stepsUpTo(SaveStep step)
{
    // A step's number plus one is the count of lines the trace holds once it is reached: step 0
    // needs one line.
    return int(step) + 1;
}

} // namespace

SavingProgram::SavingProgram(const QString& document, const QString& trace) : trace_(trace)
{
    // Lines left by an earlier run would count as steps of this one.
    QFile::remove(trace_);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUIMBEL_SAVE_TRACE", trace_);
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.setStandardOutputFile(QProcess::nullDevice());
    program_.start(programPath("Zarvel"), {document});
    clock_.start();
    EXPECT_TRUE(program_.waitForStarted(processMs)) << program_.errorString().toStdString();
}

SavingProgram::~SavingProgram()
{
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished(processMs);
    }
}

int SavingProgram::stepsTraced() const
{
    QFile file(trace_);
    // A trace that cannot be opened yet counts as no step reached.
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

qint64 SavingProgram::waitForUs(SaveStep step)
{
    // Polled: a signal would wait for this process's event loop, and come late.
    while (stepsTraced() < stepsUpTo(step) && !program_.waitForFinished(0))
        usleep(pollUs);
    return clock_.nsecsElapsed() / 1000;
}

void SavingProgram::waitForEnd()
{
    EXPECT_TRUE(program_.waitForFinished(processMs));
    EXPECT_EQ(stepsTraced(), stepsUpTo(SaveStep::Written)) << "the program did not save";
}

SaveLanding SavingProgram::kill()
{
    program_.kill();
    program_.waitForFinished(processMs);
    // Counted after the process has ended, so no further line can change the verdict.
    const int steps = stepsTraced();
    if (steps < stepsUpTo(SaveStep::Writing))
        return SaveLanding::Before;
    return steps < stepsUpTo(SaveStep::Written) ? SaveLanding::During : SaveLanding::After;
}

} // namespace quimbel::test
