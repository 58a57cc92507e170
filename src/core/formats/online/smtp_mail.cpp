/*
 * Composes a MIME message and hands it to an SMTP server through libcurl. sendSmtpMail first has
 * composeMail build the whole message in memory, then fills a curl handle with server, login,
 * envelope addresses and callbacks, and runs it while readUpload feeds the message piece by piece.
 * Headers and envelope draw on the same mailbox fields, but mailboxHeader keeps the name and
 * addRecipient only the address. Problems are raised as an Error, and the handle and the recipient
 * list are freed by their owners on the way out.
 */
#include "core/formats/online/smtp_mail.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace quimbel {

namespace {

constexpr int base64LineLength = 76;
constexpr int maximumPort = 65535;
constexpr int connectTimeoutMs = 15000;

void refuseLineBreaks(const QString& field, const QString& value)
{
    if (value.contains('\r') || value.contains('\n') || value.contains(QChar(0)))
        throw Error(tr("Retour à la ligne interdit dans le champ %1").arg(field));
}

// Control characters, tab included, count as not plain, so a text holding one gets encoded; an
// empty text is plain.
bool isPlainAscii(const QString& text)
{
    for (const QChar character : text) {
        if (character.unicode() < ' ' || character.unicode() > '~')
            return false;
    }
    return true;
}

// MIME allows at most 76 base64 characters a line. 100 bytes encode to 136 characters, written as
// lines of 76 and 60, each ended by CRLF; no bytes give no lines.
QByteArray wrappedBase64(const QByteArray& bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < encoded.size(); at += base64LineLength)
        lines += encoded.mid(at, base64LineLength) + "\r\n";
    return lines;
}

/// A mailbox for a header: its name encoded, its address as it stands.
QByteArray mailboxHeader(const QString& mailbox)
{
    const QString address = mailboxAddress(mailbox);
    const qsizetype open = mailbox.lastIndexOf('<');
    // Only a '<' after the first character leaves room for a name. Quotes are taken out because
    // the name is put between quotes again below.
    const QString name = open > 0 ? mailbox.left(open).trimmed().remove('"') : QString();
    if (name.isEmpty())
        return address.toUtf8();
    const QByteArray shown =
        isPlainAscii(name) ? '"' + name.toUtf8() + '"' : encodedHeaderText(name);
    return shown + " <" + address.toUtf8() + ">";
}

QByteArray boundary()
{
    // The underscore is not in the base64 alphabet and both parts have base64 bodies, so no line
    // of those can be mistaken for the separator.
    return "=_quimbel_" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

QByteArray attachmentPart(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(tr("Lecture du fichier impossible: %1").arg(path));
    const QString name = QFileInfo(path).fileName();
    const QByteArray quoted = QUrl::toPercentEncoding(name);
    QByteArray part;
    part += "Content-Type: application/octet-stream; name=\"" + encodedHeaderText(name) + "\"\r\n";
    part += "Content-Disposition: attachment; filename*=UTF-8''" + quoted + "\r\n";
    part += "Content-Transfer-Encoding: base64\r\n\r\n";
    part += wrappedBase64(file.readAll());
    return part;
}

QByteArray textPart(const QString& body)
{
    QString lines = body;
    // Breaks are first reduced to \n and then widened to CRLF; widening at once would turn an
    // existing \r\n into \r\r\n.
    lines.replace("\r\n", "\n").replace('\r', '\n');
    return "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
           wrappedBase64(lines.replace('\n', "\r\n").toUtf8());
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct Upload {
    QByteArray bytes;
    qsizetype sent = 0;
};

// curl calls this until it returns 0, which ends the message. With 100000 bytes and room for
// 65536, the calls return 65536, 34464 and 0; sent carries the position from one to the next.
size_t readUpload(char* buffer, size_t size, size_t count, void* data)
{
    auto* upload = static_cast<Upload*>(data);
    const qsizetype room = qsizetype(size * count);
    const qsizetype left = upload->bytes.size() - upload->sent;
    const qsizetype taken = std::min(room, left);
    std::memcpy(buffer, upload->bytes.constData() + upload->sent, std::size_t(taken));
    upload->sent += taken;
    return std::size_t(taken);
}

/// Keeps the windows painted while the exchange goes on.
int keepPainting(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // User input stays queued, so that a click cannot start anything while curl is inside its
    // transfer. The 0 returned below lets the transfer go on; another value would abort it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return 0;
}

void check(CURLcode code)
{
    if (code != CURLE_OK)
        throw Error(curl_easy_strerror(code));
}

void addRecipient(curl_slist*& list, const QString& field)
{
    // A blank field adds no recipient. curl copies the string, so the temporary may go at once.
    if (!field.trimmed().isEmpty())
        list = curl_slist_append(list, ('<' + mailboxAddress(field) + '>').toUtf8().constData());
}

} // namespace

QString mailboxAddress(const QString& mailbox)
{
    // The last brackets count, so a '<' inside the name does no harm. In "Name <x@y>" they stand
    // at 5 and 9, and the 3 characters between them are taken; without such a pair the whole text
    // is the address.
    const qsizetype open = mailbox.lastIndexOf('<');
    const qsizetype close = mailbox.lastIndexOf('>');
    if (open >= 0 && close > open)
        return mailbox.mid(open + 1, close - open - 1).trimmed();
    return mailbox.trimmed();
}

QByteArray encodedHeaderText(const QString& text)
{
    if (isPlainAscii(text))
        return text.toUtf8();
    // "é" is C3 A9 in UTF-8 and comes out as "=?UTF-8?B?w6k=?=".
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QByteArray composeMail(const MailContent& mail)
{
    const std::pair<const char*, const QString*> fields[] = {
        {"From", &mail.from},
        {"Reply-To", &mail.replyTo},
        {"To", &mail.to},
        {"Cc", &mail.cc},
        {"Bcc", &mail.bcc},
        {"Subject", &mail.subject},
        {"Disposition-Notification-To", &mail.receiptTo}};
    // Bcc is checked too, although no such header is written below, since its address goes into
    // the envelope.
    for (const auto& [name, value] : fields)
        refuseLineBreaks(name, *value);

    QByteArray message;
    message += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8() + "\r\n";
    message += "From: " + mailboxHeader(mail.from) + "\r\n";
    if (!mail.replyTo.isEmpty())
        message += "Reply-To: " + mailboxHeader(mail.replyTo) + "\r\n";
    if (!mail.to.isEmpty())
        message += "To: " + mailboxHeader(mail.to) + "\r\n";
    if (!mail.cc.isEmpty())
        message += "Cc: " + mailboxHeader(mail.cc) + "\r\n";
    message += "Subject: " + encodedHeaderText(mail.subject) + "\r\n";
    message += "X-Priority: 3 (Normal)\r\n";
    if (!mail.receiptTo.isEmpty())
        message += "Disposition-Notification-To: " + mailboxHeader(mail.receiptTo) + "\r\n";
    message += "MIME-Version: 1.0\r\n";
    // textPart begins with its own Content headers and the blank line, so without an attachment it
    // completes the message's headers directly; with one, the same text follows a separator.
    if (mail.attachment.isEmpty())
        return message + textPart(mail.body);

    const QByteArray separator = boundary();
    message += "Content-Type: multipart/mixed; boundary=\"" + separator + "\"\r\n\r\n";
    message += "--" + separator + "\r\n" + textPart(mail.body);
    message += "--" + separator + "\r\n" + attachmentPart(mail.attachment);
    message += "--" + separator + "--\r\n";
    return message;
}

void sendSmtpMail(const SmtpServer& server, const MailContent& mail)
{
    if (server.port < 0 || server.port > maximumPort)
        throw Error(tr("Port du serveur SMTP non valide: %1").arg(server.port));
    // Composed before curl is set up, so a refused field or an unreadable attachment fails without
    // any connection.
    Upload upload{composeMail(mail)};

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        throw Error(tr("Erreur de connexion au serveur SMTP"));
    CURL* handle = curl.get();
    const QByteArray url = QString("smtp://%1:%2").arg(server.host).arg(server.port).toUtf8();
    const bool withLogin = !server.login.isEmpty() && !server.password.isEmpty();
    const QByteArray login = server.login.toUtf8();
    const QByteArray password = server.password.toUtf8();
    const QByteArray sender = ('<' + mailboxAddress(mail.from) + '>').toUtf8();
    const QByteArray authorities = server.extraAuthorities.toUtf8();

    curl_slist* recipients = nullptr;
    addRecipient(recipients, mail.to);
    addRecipient(recipients, mail.cc);
    addRecipient(recipients, mail.bcc);
    // curl does not copy this list, so it has to live until the transfer is over; its owner frees
    // it also when a check below throws.
    const std::unique_ptr<curl_slist, ListDeleter> recipientList(recipients);

    char detail[CURL_ERROR_SIZE] = {};
    check(curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail));
    check(curl_easy_setopt(handle, CURLOPT_URL, url.constData()));
    check(curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp"));
    // A login goes only over an encrypted connection; without one, encrypt whenever offered.
    check(curl_easy_setopt(handle, CURLOPT_USE_SSL, withLogin ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    check(curl_easy_setopt(handle, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2));
    if (!authorities.isEmpty()) {
        // CURL_BLOB_COPY makes curl take its own copy, since the blob ends with this block.
        curl_blob blob{const_cast<char*>(authorities.constData()), std::size_t(authorities.size()),
                       CURL_BLOB_COPY};
        check(curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob));
    }
    if (withLogin) {
        check(curl_easy_setopt(handle, CURLOPT_USERNAME, login.constData()));
        check(curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData()));
    }
    check(curl_easy_setopt(handle, CURLOPT_MAIL_FROM, sender.constData()));
    check(curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients));
    check(curl_easy_setopt(handle, CURLOPT_READFUNCTION, readUpload));
    check(curl_easy_setopt(handle, CURLOPT_READDATA, &upload));
    check(curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L));
    check(curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(connectTimeoutMs)));
    check(curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(server.timeoutMs)));
    // With progress left off, curl would not call keepPainting at all.
    check(curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L));
    check(curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, keepPainting));

    const CURLcode result = curl_easy_perform(handle);
    if (result == CURLE_OK)
        return;
    // The buffer can stay empty after a failure; the general text for the code then stands in.
    const QString reason = detail[0] != 0 ? QString::fromUtf8(detail) : curl_easy_strerror(result);
    // Name lookup, TLS and certificate failures are told as connection errors, and so is a
    // timeout, even one in mid-transfer.
    const bool connecting = result == CURLE_COULDNT_CONNECT ||
                            result == CURLE_COULDNT_RESOLVE_HOST ||
                            result == CURLE_OPERATION_TIMEDOUT || result == CURLE_USE_SSL_FAILED ||
                            result == CURLE_PEER_FAILED_VERIFICATION;
    throw Error((connecting ? tr("Erreur de connexion au serveur SMTP")
                            : tr("Erreur lors de l'envoi de l'email.")) +
                "\n\r" + reason);
}

} // namespace quimbel
