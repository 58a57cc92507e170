#pragma once

#include "core/formats/online/smtp_mail.h"

#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace quimbel::test {

/// A mail server on the loopback, "tls" (STARTTLS, then AUTH) or "plain" (no STARTTLS, AUTH in
/// clear); see tests/support/foundation/smtp_server.py.
class SmtpTestServer {
public:
    explicit SmtpTestServer(const QString& mode);
    ~SmtpTestServer();

    /// Where to send to, trusting the server's own authority.
    SmtpServer server() const;
    int port() const { return port_; }
    /// The messages received, "1.eml" first.
    QStringList received() const;
    /// What Python's email package reads in the n-th message.
    QJsonObject message(int number) const;
    /// "auth.log", a line per AUTH attempt, or "envelope.log", a line per message.
    QString log(const QString& name) const;

private:
    QString folder_;
    QProcess process_;
    int port_ = 0;
};

} // namespace quimbel::test
