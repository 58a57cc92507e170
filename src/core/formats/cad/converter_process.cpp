#include "core/formats/cad/converter_process.h"

#include "core/foundation/interaction/progress.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <sys/resource.h>

namespace quimbel::cad {
namespace {

/// Short enough for the wait window to repaint at the pace that it asks for.
constexpr int sliceMilliseconds = 40;
/// Enough for the longest reason that a message shows, and then some.
constexpr qsizetype errorTailBytes = 4096;

} // namespace

ConverterProcess::Outcome ConverterProcess::run(const QString& program,
                                                const QStringList& arguments,
                                                std::chrono::milliseconds limit, qint64 memory,
                                                Progress& progress)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    // Set in the child before it starts the converter. The data, not the address space, as a
    // WebAssembly engine reserves far more addresses than it ever uses.
    process.setChildProcessModifier([memory] {
        const rlimit bound{rlim_t(memory), rlim_t(memory)};
        setrlimit(RLIMIT_DATA, &bound);
    });
    process.start(program, arguments);
    const QDeadlineTimer deadline(limit);
    while (!process.waitForFinished(sliceMilliseconds) && process.state() != QProcess::NotRunning) {
        keepErrorTail(process.readAllStandardError());
        if (deadline.hasExpired()) {
            process.kill();
            process.waitForFinished();
            return Outcome::TimedOut;
        }
        progress.Inc();
    }
    keepErrorTail(process.readAllStandardError());
    const bool succeeded = process.exitStatus() == QProcess::NormalExit &&
                           process.exitCode() == 0 && process.error() != QProcess::FailedToStart;
    return succeeded ? Outcome::Succeeded : Outcome::Failed;
}

QString ConverterProcess::lastErrorLine() const
{
    return QString::fromUtf8(errorTail_).trimmed().section('\n', -1).trimmed();
}

void ConverterProcess::keepErrorTail(const QByteArray& more)
{
    errorTail_ += more;
    if (errorTail_.size() > errorTailBytes)
        errorTail_ = errorTail_.right(errorTailBytes);
}

} // namespace quimbel::cad
