/*
 * Sends mail through a small SMTP server started for each test, then reads back what that server
 * recorded: the messages, the envelopes and the authentications. Its mode decides whether
 * encryption is offered, which in turn decides whether a login may be used. Other tests check that
 * line breaks in headers, a bad port or a missing server end in an Error. The last one looks at
 * the encoding of header texts and addresses alone.
 */
#include "core/formats/online/smtp_mail.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "support/foundation/smtp_test_server.h"
#include "support/foundation/test_environment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace quimbel {
namespace {

// Writes 3000 bytes that run through all 256 values, as 7 and 256 share no factor; zeros and line
// breaks are thus included, which a transfer as text would damage. The name has a space and an
// accent, to test its encoding as well.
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
    const test::SmtpTestServer smtp("tls");
    // Without a listening port the rest would fail for a reason that has nothing to do with mail,
    // so the test stops here.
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
    // Messages are numbered from 1, not from 0.
    const QJsonObject read = smtp.message(1);
    EXPECT_EQ(read["subject"].toString(), "Fichier: Schéma « moteur » ½");
    EXPECT_EQ(read["from"].toString(), "Atelier Élec <atelier@example.org>");
    EXPECT_EQ(read["bcc"].toString(), "") << "a blind copy is in the envelope only";
    EXPECT_EQ(read["receipt"].toString(), "");
    EXPECT_EQ(read["body"].toString(), "Bonjour,\r\nci-joint le schéma.");
    const QJsonArray attachments = read["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0]["name"].toString(), "Schéma moteur.zip");
    // Compared in hexadecimal, since a JSON string cannot carry arbitrary bytes.
    EXPECT_EQ(attachments[0]["hex"].toString().toLatin1(), readFile(attachment).toHex());
    EXPECT_EQ(smtp.log("auth.log"), "PLAIN tls=True\n");
    // The envelope lists bare addresses without display names, in the order to, cc, bcc. This is
    // where the blind copy does appear, as it must to be delivered.
    EXPECT_EQ(
        smtp.log("envelope.log"),
        "atelier@example.org -> client@example.org,copie@example.org,cache@example.org tls=True\n");
}

TEST(SmtpMail, AReceiptIsAskedOnlyWhenGiven)
{
    const test::SmtpTestServer smtp("tls");
    ASSERT_NE(smtp.port(), 0);
    // The same content is sent twice, with only the receipt address changed in between, so the
    // difference between messages 1 and 2 comes from it.
    MailContent mail{.from = "a@example.org", .to = "b@example.org", .subject = "Sujet"};
    sendSmtpMail(smtp.server(), mail);
    mail.receiptTo = "Moi <moi@example.org>";
    sendSmtpMail(smtp.server(), mail);
    EXPECT_EQ(smtp.message(1)["receipt"].toString(), "");
    // The display name comes back in quotes although it was given without.
    EXPECT_EQ(smtp.message(2)["receipt"].toString(), "\"Moi\" <moi@example.org>");
    EXPECT_EQ(smtp.log("auth.log"), "") << "no login, no authentication";
    EXPECT_TRUE(smtp.log("envelope.log").endsWith("tls=True\n")) << "encrypted since offered";
}

TEST(SmtpMail, ALoginWithoutStartTlsOfferedFailsBeforeAuth)
{
    // This mode does not offer STARTTLS, so a password would travel in clear. The sending has to
    // stop before the authentication, which the empty auth.log confirms.
    const test::SmtpTestServer smtp("plain");
    ASSERT_NE(smtp.port(), 0);
    SmtpServer server = smtp.server();
    server.login = "electricien";
    server.password = "s3cret";
    try {
        sendSmtpMail(server, {.from = "a@example.org", .to = "b@example.org"});
        ADD_FAILURE() << "sent without encryption";
    } catch (const Error& error) {
        // The heading ends with a line feed and then a carriage return, in that order, and the
        // details follow it. Changing either side alone breaks this check.
        EXPECT_TRUE(error.message().startsWith("Erreur de connexion au serveur SMTP\n\r"))
            << error.message().toStdString();
    }
    EXPECT_EQ(smtp.log("auth.log"), "") << "the password never left";
    EXPECT_TRUE(smtp.received().isEmpty());
}

TEST(SmtpMail, LineBreaksInAnyHeaderFieldAreRefusedAndNothingIsSent)
{
    const test::SmtpTestServer smtp("plain");
    ASSERT_NE(smtp.port(), 0);
    // Valid as it stands, so a refusal below can only come from the one field that is replaced.
    const MailContent sound{.from = "a@example.org", .to = "b@example.org", .subject = "S"};
    // Goes through the header fields by pointer to member. A field added to MailContent that ends
    // up in a header has to be added here too, or it goes untested.
    for (QString MailContent::*field :
         {&MailContent::from, &MailContent::replyTo, &MailContent::to, &MailContent::cc,
          &MailContent::bcc, &MailContent::subject, &MailContent::receiptTo}) {
        // A lone line feed is tried as well as the full pair, since some servers take either for
        // the end of a header.
        for (const char* injected : {"x\r\nBcc: spy@example.org", "x\nBcc: spy@example.org"}) {
            MailContent mail = sound;
            mail.*field = injected;
            EXPECT_THROW(sendSmtpMail(smtp.server(), mail), Error);
        }
    }
    // Checked once after all fourteen attempts: a single message would show that a refusal came
    // too late.
    EXPECT_TRUE(smtp.received().isEmpty());
}

TEST(SmtpMail, APortOutOfRangeOrNoServerFailsWithAMessage)
{
    // Ports end at 65535. Cut to 16 bits, 70000 would silently become 4464, so the range has to be
    // checked before any conversion.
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
    // The five UTF-8 bytes c3 89 74 c3 a9 become w4l0w6k= in Base64, between the marks that name
    // the character set and the encoding. Plain ASCII, as above, passes unchanged.
    EXPECT_EQ(encodedHeaderText("Été"), "=?UTF-8?B?w4l0w6k=?=");
    // With angle brackets only their content counts; without them the whole text is taken, less
    // the blanks around it.
    EXPECT_EQ(mailboxAddress("Nom <a@b.fr>"), "a@b.fr");
    EXPECT_EQ(mailboxAddress(" a@b.fr "), "a@b.fr");
}

} // namespace
} // namespace quimbel
