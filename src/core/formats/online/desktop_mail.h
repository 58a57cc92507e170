#pragma once

#include <QStringList>

// Mail handed to the user's own mail program, which shows it for the user to complete and send.
// The desktop's "xdg-email" is started with an argument list: no shell reads the texts.

namespace quimbel {

struct DesktopMail {
    QString to;
    QString cc;
    QString bcc;
    QString subject;
    QString body;
    QString attachment; ///< Empty: none.
};

/// The arguments of "xdg-email". An address that would read as an option is an Error.
QStringList xdgEmailArguments(const DesktopMail& mail);

/// What "xdg-email" ended with: 0 when the mail program took the mail.
enum class DesktopMailResult {
    Taken,
    NotStarted,
    BadMessage,
    MissingAttachment,
    NoMailProgram,
    Failed
};

/// Starts "xdg-email" and waits, the windows painted, until it ends or hands over to a mail
/// program that keeps running.
DesktopMailResult handToMailProgram(const DesktopMail& mail);

} // namespace quimbel
