#pragma once

#include "core/editor/files/save_trace.h"

#include <QElapsedTimer>
#include <QProcess>

namespace quimbel::test {

/// Where a kill found the save, after the steps that the program traced.
enum class SaveLanding { Before, During, After };

/// The real schematic editor, started on a document with the save trace on: it saves the document
/// once and ends.
class SavingProgram {
public:
    SavingProgram(const QString& document, const QString& trace);
    ~SavingProgram();

    /// Waits until the program has traced the step, or has ended. Gives the time since it started.
    qint64 waitForUs(SaveStep step);
    /// Expects the program to end by itself, having saved.
    void waitForEnd();

    /// SIGKILL, which the program can do nothing about.
    SaveLanding kill();

private:
    int stepsTraced() const;

    QString trace_;
    QProcess program_;
    QElapsedTimer clock_;
};

} // namespace quimbel::test
