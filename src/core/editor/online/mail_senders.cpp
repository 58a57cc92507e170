#include "core/editor/online/mail_senders.h"

#include "core/formats/online/desktop_mail.h"
#include "core/formats/online/mail_options.h"
#include "core/formats/online/smtp_mail.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

#include <map>

namespace quimbel {

namespace {

// The codes that the hand-over's failures are told with.
constexpr int userAbort = 1;
constexpr int handOverFailed = 2;
constexpr int attachmentNotOpened = 12;
constexpr int invalidMessage = 17;
constexpr int notAvailable = 26;

int codeOf(DesktopMailResult result)
{
    switch (result) {
    case DesktopMailResult::Taken:
        return 0;
    case DesktopMailResult::NotStarted:
    case DesktopMailResult::NoMailProgram:
        return notAvailable;
    case DesktopMailResult::BadMessage:
        return invalidMessage;
    case DesktopMailResult::MissingAttachment:
        return attachmentNotOpened;
    case DesktopMailResult::Failed:
        return handOverFailed;
    }
    return handOverFailed;
}

/// The result code of handing the message to the desktop's mail program.
int handOver(const TDataMessage& message)
{
    return codeOf(handToMailProgram({.to = message.SendTo,
                                     .cc = message.SendCC,
                                     .bcc = message.SendBCC,
                                     .subject = message.MailObject,
                                     .body = message.MailMessage,
                                     .attachment = OptionEnvoiMail().aPJ}));
}

} // namespace

void TMessageSMTP::SendMessage()
{
    const TOptionEnvoiMail& options = OptionEnvoiMail();
    const MailContent mail{
        .from = DataMessage.Sender,
        .replyTo = DataMessage.Sender,
        .to = DataMessage.SendTo,
        .cc = DataMessage.SendCC,
        .bcc = DataMessage.SendBCC,
        .subject = DataMessage.MailObject,
        .body = DataMessage.MailMessage,
        .attachment = options.aPJ,
        // Asked only when the user ticks it: a receipt nobody wanted annoys the reader.
        .receiptTo = options.ConfirmerReception ? options.SenderEmail : QString()};
    try {
        sendSmtpMail({.host = Server, .port = Port, .login = Login, .password = Password}, mail);
    } catch (const Error& error) {
        throw ESMTPError(error.message());
    }
}

void TMessageMapi::SendMessage()
{
    const int code = handOver(DataMessage);
    if (code != 0) {
        throw EMAPIError(tr("Erreur MAPI code ") + QString::number(code) + ": " +
                         TexteErreurMAPI(code));
    }
    AfficherMessage(tr("Message envoyé avec MAPI."), MessageKind::Information);
}

void TMessageOutlook::SendMessage()
{
    const int code = handOver(DataMessage);
    if (code == notAvailable)
        throw EOutlookError(tr("Application Outlook non trouvée."));
    if (code != 0)
        throw EOutlookError(TexteErreurMAPI(code));
}

QString TexteErreurMAPI(int code)
{
    static const std::map<int, const char*> texts{
        {0, "Succès"},
        {userAbort, "Interruption utilisateur"},
        {handOverFailed, "Interruption utilisateur"},
        {3, "Erreur de connexion"},
        {4, "Disque plein"},
        {5, "Mémoire insufisante"},
        {6, "Accès refusé"},
        {8, "Trop de sessions"},
        {9, "Trop de fichiers joints"},
        {10, "Trop de destinataires"},
        {11, "Pièces jointes non autorisées"},
        {attachmentNotOpened, "Erreur d'ouvertures des pièces jointes"},
        {13, "Erreur d'écriture des pièces jointes"},
        {14, "Destinataire inconnu"},
        {15, "Mauvais type de destinataire"},
        {16, "Absence de message"},
        {invalidMessage, "Message non valide"},
        {18, "Texte trop grand"},
        {19, "Session non valide"},
        {20, "Type non supporté"},
        {21, "Destinataire ambigu"},
        {22, "Message utilisé"},
        {23, "Erreur réseau"},
        {24, "Champs non valides"},
        {25, "Destinataires non valides"},
        {notAvailable, "Non disponible sur ce poste"},
    };
    const auto found = texts.find(code);
    return found == texts.end() ? tr("Erreur non documenté") : tr(found->second);
}

} // namespace quimbel
