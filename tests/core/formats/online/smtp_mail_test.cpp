#include "core/formats/online/smtp_mail.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "support/foundation/test_environment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace quimbel {
namespace {

constexpr int startTimeoutMs = 20000;

/// A mail server on the loopback; see tests/support/foundation/smtp_server.py.
class SmtpTestServer {
public:
    explicit SmtpTestServer(const QString& mode) : folder_(test::scratchPath("smtp_" + mode))
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start("/usr/bin/python3",
                       {test::sourcePath("support/foundation/smtp_server.py"), folder_, mode});
        while (port_ == 0 && process_.waitForReadyRead(startTimeoutMs)) {
            while (process_.canReadLine()) {
                const QByteArray line = process_.readLine().trimmed();
                if (line.startsWith("PORT "))
                    port_ = line.mid(5).toInt();
            }
        }
    }
    ~SmtpTestServer()
    {
        process_.kill();
        process_.waitForFinished();
    }

    SmtpServer server() const
    {
        const QString authority = folder_ + "/ca.pem";
        return {.host = "127.0.0.1",
                .port = port_,
                .timeoutMs = 5000,
                .extraAuthorities =
                    QFile::exists(authority) ? QString::fromUtf8(readFile(authority)) : QString()};
    }
    int port() const { return port_; }
    QStringList received() const
    {
        return QDir(folder_ + "/received").entryList({"*.eml"}, QDir::Files, QDir::Name);
    }
    /// What Python's email package reads in the n-th message.
    QJsonObject message(int number) const
    {
        QProcess reader;
        reader.start("/usr/bin/python3", {test::sourcePath("core/formats/online/read_mail.py"),
                                          folder_ + QString("/received/%1.eml").arg(number)});
        reader.waitForFinished();
        return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    }
    QString log(const QString& name) const
    {
        return QFile::exists(folder_ + "/" + name)
                   ? QString::fromUtf8(readFile(folder_ + "/" + name))
                   : QString();
    }

private:
    QString folder_;
    QProcess process_;
    int port_ = 0;
};

QString binaryAttachment()
{
    const QString path = test::scratchPath("Schéma moteur.zip");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray bytes;
    for (int value = 0; value < 3000; ++value)
        bytes += char(value * 7 % 256);
    file.write(bytes);
    return path;
}

TEST(SmtpMail, StartTlsThenLoginSendsEncodedSubjectAndTheAttachmentByteForByte)
{
    const SmtpTestServer smtp("tls");
    ASSERT_NE(smtp.port(), 0);
    SmtpServer server = smtp.server();
    server.login = "electricien";
    server.password = "s3cret";
    const QString attachment = binaryAttachment();
    sendSmtpMail(server, {.from = "Atelier Élec <atelier@example.org>",
                          .replyTo = "Atelier Élec <atelier@example.org>",
                          .to = "client@example.org",
                          .cc = "copie@example.org",
                          .bcc = "cache@example.org",
                          .subject = "Fichier: Schéma « moteur » ½",
                          .body = "Bonjour,\r\nci-joint le schéma.",
                          .attachment = attachment});

    ASSERT_EQ(smtp.received().size(), 1);
    const QJsonObject read = smtp.message(1);
    EXPECT_EQ(read["subject"].toString(), "Fichier: Schéma « moteur » ½");
    EXPECT_EQ(read["from"].toString(), "Atelier Élec <atelier@example.org>");
    EXPECT_EQ(read["bcc"].toString(), "") << "a blind copy is in the envelope only";
    EXPECT_EQ(read["receipt"].toString(), "");
    EXPECT_EQ(read["body"].toString(), "Bonjour,\r\nci-joint le schéma.");
    const QJsonArray attachments = read["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0]["name"].toString(), "Schéma moteur.zip");
    EXPECT_EQ(attachments[0]["hex"].toString().toLatin1(), readFile(attachment).toHex());
    EXPECT_EQ(smtp.log("auth.log"), "PLAIN tls=True\n");
    EXPECT_EQ(
        smtp.log("envelope.log"),
        "atelier@example.org -> client@example.org,copie@example.org,cache@example.org tls=True\n");
}

TEST(SmtpMail, AReceiptIsAskedOnlyWhenGiven)
{
    const SmtpTestServer smtp("tls");
    ASSERT_NE(smtp.port(), 0);
    MailContent mail{.from = "a@example.org", .to = "b@example.org", .subject = "Sujet"};
    sendSmtpMail(smtp.server(), mail);
    mail.receiptTo = "Moi <moi@example.org>";
    sendSmtpMail(smtp.server(), mail);
    EXPECT_EQ(smtp.message(1)["receipt"].toString(), "");
    EXPECT_EQ(smtp.message(2)["receipt"].toString(), "\"Moi\" <moi@example.org>");
    EXPECT_EQ(smtp.log("auth.log"), "") << "no login, no authentication";
    EXPECT_TRUE(smtp.log("envelope.log").endsWith("tls=True\n")) << "encrypted since offered";
}

TEST(SmtpMail, ALoginWithoutStartTlsOfferedFailsBeforeAuth)
{
    const SmtpTestServer smtp("plain");
    ASSERT_NE(smtp.port(), 0);
    SmtpServer server = smtp.server();
    server.login = "electricien";
    server.password = "s3cret";
    try {
        sendSmtpMail(server, {.from = "a@example.org", .to = "b@example.org"});
        ADD_FAILURE() << "sent without encryption";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().startsWith("Erreur de connexion au serveur SMTP\n\r"))
            << error.message().toStdString();
    }
    EXPECT_EQ(smtp.log("auth.log"), "") << "the password never left";
    EXPECT_TRUE(smtp.received().isEmpty());
}

TEST(SmtpMail, LineBreaksInAnyHeaderFieldAreRefusedAndNothingIsSent)
{
    const SmtpTestServer smtp("plain");
    ASSERT_NE(smtp.port(), 0);
    const MailContent sound{.from = "a@example.org", .to = "b@example.org", .subject = "S"};
    for (QString MailContent::*field :
         {&MailContent::from, &MailContent::replyTo, &MailContent::to, &MailContent::cc,
          &MailContent::bcc, &MailContent::subject, &MailContent::receiptTo}) {
        for (const char* injected : {"x\r\nBcc: spy@example.org", "x\nBcc: spy@example.org"}) {
            MailContent mail = sound;
            mail.*field = injected;
            EXPECT_THROW(sendSmtpMail(smtp.server(), mail), Error);
        }
    }
    EXPECT_TRUE(smtp.received().isEmpty());
}

TEST(SmtpMail, APortOutOfRangeOrNoServerFailsWithAMessage)
{
    SmtpServer server{.host = "127.0.0.1", .port = 70000, .timeoutMs = 2000};
    EXPECT_THROW(sendSmtpMail(server, {.from = "a@example.org", .to = "b@example.org"}), Error);
    server.port = 1; // nothing listens there
    try {
        sendSmtpMail(server, {.from = "a@example.org", .to = "b@example.org"});
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().startsWith("Erreur de connexion au serveur SMTP"));
    }
}

TEST(SmtpMail, HeaderTextsAreEncodedOnlyWhenTheyNeedIt)
{
    EXPECT_EQ(encodedHeaderText("Plain subject"), "Plain subject");
    EXPECT_EQ(encodedHeaderText("Été"), "=?UTF-8?B?w4l0w6k=?=");
    EXPECT_EQ(mailboxAddress("Nom <a@b.fr>"), "a@b.fr");
    EXPECT_EQ(mailboxAddress(" a@b.fr "), "a@b.fr");
}

} // namespace
} // namespace quimbel
