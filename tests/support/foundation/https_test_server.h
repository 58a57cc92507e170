#pragma once

#include <QProcess>
#include <QString>
#include <QUrl>

namespace quimbel::test {

/// An HTTPS server on the loopback, with a certificate of its own authority, which this
/// process then trusts. It serves `folder()`; see tests/support/foundation/https_server.py.
class HttpsTestServer {
public:
    HttpsTestServer();
    ~HttpsTestServer();

    bool started() const { return port_ != 0; }
    /// What the server serves, below its root.
    QString folder() const;
    QUrl address(const QString& path = {}) const;

private:
    QString root_;
    QProcess process_;
    int port_ = 0;
};

} // namespace quimbel::test
