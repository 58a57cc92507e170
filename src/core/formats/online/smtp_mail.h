#pragma once

#include <QByteArray>
#include <QString>

// Mail sent straight to an SMTP server. The connection is encrypted by STARTTLS whenever the
// server offers it, and must be before a login is sent; header fields are encoded, and a line
// break in one is refused rather than let it add headers of its own.

namespace quimbel {

struct SmtpServer {
    QString host;
    int port = 25;
    QString login;
    QString password;
    int timeoutMs = 60000;
    /// Certificates of the authorities trusted besides the system's, in PEM; for tests.
    QString extraAuthorities;
};

struct MailContent {
    QString from;    ///< A mailbox: "address" or "Name <address>".
    QString replyTo; ///< Empty: none.
    QString to;
    QString cc;
    QString bcc;
    QString subject;
    QString body;
    QString attachment; ///< Path of a file to attach; empty: none.
    QString receiptTo;  ///< Who is asked for a read receipt; empty: no receipt asked.
};

/// The address of a mailbox, without its name.
QString mailboxAddress(const QString& mailbox);
/// RFC 2047 encoding of a header text, when it needs one.
QByteArray encodedHeaderText(const QString& text);

/// The message as sent. Throws an Error for a line break in a header field or an attachment that
/// cannot be read.
QByteArray composeMail(const MailContent& mail);

/// Throws an Error with the server's reply on any failure.
void sendSmtpMail(const SmtpServer& server, const MailContent& mail);

} // namespace quimbel
