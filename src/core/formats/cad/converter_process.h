#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <chrono>

namespace quimbel {
class Progress;
}

namespace quimbel::cad {

/// A converter that runs in a process of its own, waited for a slice at a time so that the wait
/// window keeps repainting and the time in it moves. Its standard error is read as it comes, so
/// that a talkative converter never blocks on a full pipe, and only its end is kept.
class ConverterProcess {
public:
    enum class Outcome { Succeeded, Failed, TimedOut };

    /// `memory` bounds the data that the converter may allocate; beyond it, allocations fail.
    Outcome run(const QString& program, const QStringList& arguments,
                std::chrono::milliseconds limit, qint64 memory, Progress& progress);

    /// What the converter last wrote on its standard error, trimmed.
    QString lastErrorLine() const;

private:
    void keepErrorTail(const QByteArray& more);

    QByteArray errorTail_;
};

} // namespace quimbel::cad
