#pragma once

#include <QProcess>
#include <QString>
#include <QUrl>

namespace quimbel::test {

/// An HTTPS server on the loopback, with a certificate of its own authority, which this
/// process then trusts. It serves `folder()`; see tests/support/foundation/https_server.py.
class HttpsTestServer {
public:
    /// Another script may stand in for a service; it prints "PORT <n>" as this one does.
    explicit HttpsTestServer(const QString& script = "support/foundation/https_server.py");
    ~HttpsTestServer();

    bool started() const { return port_ != 0; }
    /// What the server serves, below its root.
    QString folder() const;
    QUrl address(const QString& path = {}) const;
    /// Where the script keeps its certificates and logs.
    QString root() const { return root_; }

private:
    QString root_;
    QProcess process_;
    int port_ = 0;
};

} // namespace quimbel::test
