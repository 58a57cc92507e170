/*
 * Runs a Python mail server as a child process and reads back what it leaves in a scratch folder.
 * The constructor blocks until the child prints its port, which server() then hands to the code
 * under test. The other methods look at the folder afresh on each call, so they show what has
 * arrived so far.
 */
#include "support/foundation/smtp_test_server.h"

#include "core/foundation/files/text_file.h"
#include "support/foundation/test_environment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace quimbel::test {

namespace {

constexpr int smtpStartTimeoutMs = 60000;
// Generous: no test waits it out, and a loaded machine may be slow to answer.
constexpr int sendTimeoutMs = 60000;

} // namespace

SmtpTestServer::SmtpTestServer(const QString& mode) : folder_(scratchPath("smtp_" + mode))
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("/usr/bin/python3",
                   {sourcePath("support/foundation/smtp_server.py"), folder_, mode});
    // Each wait has its own time limit. If the child exits or stays silent, the loop ends with
    // port_ still 0.
    while (port_ == 0 && process_.waitForReadyRead(smtpStartTimeoutMs)) {
        while (process_.canReadLine()) {
            const QByteArray line = process_.readLine().trimmed();
            // The line "PORT 2525" gives 2525, as the number starts after five characters.
            if (line.startsWith("PORT "))
                port_ = line.mid(5).toInt();
        }
    }
}

SmtpTestServer::~SmtpTestServer()
{
    process_.kill();
    process_.waitForFinished();
}

SmtpServer SmtpTestServer::server() const
{
    const QString authority = folder_ + "/ca.pem";
    // Without a ca.pem in the folder, the extra authorities stay empty.
    return {.host = "127.0.0.1",
            .port = port_,
            .timeoutMs = sendTimeoutMs,
            .extraAuthorities =
                QFile::exists(authority) ? QString::fromUtf8(readFile(authority)) : QString()};
}

QStringList SmtpTestServer::received() const
{
    return QDir(folder_ + "/received").entryList({"*.eml"}, QDir::Files, QDir::Name);
}

QJsonObject SmtpTestServer::message(int number) const
{
    QProcess reader;
    reader.start("/usr/bin/python3", {sourcePath("support/foundation/read_mail.py"),
                                      folder_ + QString("/received/%1.eml").arg(number)});
    reader.waitForFinished();
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

QString SmtpTestServer::log(const QString& name) const
{
    const QString path = folder_ + "/" + name;
    return QFile::exists(path) ? QString::fromUtf8(readFile(path)) : QString();
}

} // namespace quimbel::test
