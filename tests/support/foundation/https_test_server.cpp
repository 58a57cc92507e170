#include "support/foundation/https_test_server.h"

#include "support/foundation/test_environment.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace quimbel::test {

namespace {

constexpr int startTimeoutMs = 60000;

} // namespace

HttpsTestServer::HttpsTestServer(const QString& script) : root_(scratchPath("https_server"))
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("/usr/bin/python3", {sourcePath(script), root_});
    // The line may come in pieces.
    while (port_ == 0 && process_.waitForReadyRead(startTimeoutMs)) {
        while (process_.canReadLine()) {
            const QByteArray line = process_.readLine().trimmed();
            if (line.startsWith("PORT "))
                port_ = line.mid(5).toInt();
        }
    }
    if (port_ == 0)
        return;

    // Each server makes its own authority under the same name: trusting the earlier ones too
    // would let the chain be built on a stale one.
    static const QList<QSslCertificate> systemAuthorities =
        QSslConfiguration::defaultConfiguration().caCertificates();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(systemAuthorities +
                                    QSslCertificate::fromPath(root_ + "/ca.pem"));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

HttpsTestServer::~HttpsTestServer()
{
    process_.kill();
    process_.waitForFinished();
}

QString HttpsTestServer::folder() const
{
    return root_ + "/www/";
}

QUrl HttpsTestServer::address(const QString& path) const
{
    return QUrl(QString("https://127.0.0.1:%1%2").arg(port_).arg(path));
}

} // namespace quimbel::test
