#include "core/formats/online/desktop_mail.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace quimbel {

namespace {

const QString program = QStringLiteral("xdg-email");
/// A mail program started by "xdg-email" may run on until the user closes it: past this wait,
/// the mail counts as handed over.
constexpr int handOverMs = 20000;

// The exit codes that "xdg-email" documents.
constexpr int syntaxError = 1;
constexpr int fileMissing = 2;
constexpr int toolMissing = 3;

void addAddress(QStringList& arguments, const QString& option, const QString& address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return;
    if (trimmed.startsWith('-'))
        throw Error(tr("Adresse mail non valide: %1").arg(trimmed));
    if (!option.isEmpty())
        arguments << option;
    arguments << trimmed;
}

DesktopMailResult resultOf(int exitCode)
{
    switch (exitCode) {
    case 0:
        return DesktopMailResult::Taken;
    case syntaxError:
        return DesktopMailResult::BadMessage;
    case fileMissing:
        return DesktopMailResult::MissingAttachment;
    case toolMissing:
        return DesktopMailResult::NoMailProgram;
    default:
        return DesktopMailResult::Failed;
    }
}

} // namespace

QStringList xdgEmailArguments(const DesktopMail& mail)
{
    QStringList arguments{"--utf8"};
    addAddress(arguments, "--cc", mail.cc);
    addAddress(arguments, "--bcc", mail.bcc);
    arguments << "--subject" << mail.subject << "--body" << mail.body;
    if (!mail.attachment.isEmpty())
        arguments << "--attach" << mail.attachment;
    addAddress(arguments, {}, mail.to);
    return arguments;
}

DesktopMailResult handToMailProgram(const DesktopMail& mail)
{
    // Refused addresses throw here, before anything is started.
    const QStringList arguments = xdgEmailArguments(mail);
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    process->start();
    if (!process->waitForStarted())
        return DesktopMailResult::NotStarted;
    QEventLoop loop;
    QObject::connect(process.get(), &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(handOverMs, &loop, &QEventLoop::quit);
    if (process->state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) {
        // Left to run with the mail program; it goes when it ends.
        QProcess* running = process.release();
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
        return DesktopMailResult::Taken;
    }
    const bool crashed = process->exitStatus() != QProcess::NormalExit;
    return crashed ? DesktopMailResult::Failed : resultOf(process->exitCode());
}

} // namespace quimbel
