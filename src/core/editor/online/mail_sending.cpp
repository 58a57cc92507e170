#include "core/editor/online/mail_sending.h"

#include "core/formats/online/desktop_mail.h"
#include "core/formats/online/mail_options.h"
#include "core/formats/online/smtp_mail.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <map>

namespace quimbel {

namespace {

constexpr int smtpMethod = 1;
constexpr int outlookMethod = 2;

// The codes that the hand-over's failures are told with.
constexpr int userAbort = 1;
constexpr int failure = 2;
constexpr int attachmentNotOpened = 12;
constexpr int invalidMessage = 17;
constexpr int notAvailable = 26;

/// The hourglass while the mail goes, the previous cursor back in every case.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

QString bodyOf(const QPlainTextEdit* message)
{
    return message ? message->toPlainText() : tr("< Votre message >");
}

void sendBySmtp(const QString& body)
{
    const TOptionServeurSMTP& options = OptionServeurSMTP();
    const SmtpServer server{.host = options.Serveur,
                            .port = options.Port,
                            .login = options.Login,
                            .password = options.Password};
    sendSmtpMail(server, smtpMailContent(body));
}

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
        return failure;
    }
    return failure;
}

void sendByDesktop(const QString& body, bool asOutlook)
{
    const TOptionEnvoiMail& options = OptionEnvoiMail();
    const int code = codeOf(handToMailProgram({.to = options.aTo,
                                               .cc = options.aCC,
                                               .bcc = options.aBCC,
                                               .subject = options.Sujet,
                                               .body = body,
                                               .attachment = options.aPJ}));
    if (asOutlook && code == notAvailable)
        throw Error(tr("Application Outlook non trouvée."));
    if (asOutlook && code != 0)
        throw Error(TexteErreurMAPI(code));
    if (code != 0)
        throw Error(tr("Erreur MAPI code ") + QString::number(code) + ": " + TexteErreurMAPI(code));
    if (!asOutlook)
        AfficherMessage(tr("Message envoyé avec MAPI."), MessageKind::Information);
}

} // namespace

QString TexteErreurMAPI(int code)
{
    static const std::map<int, const char*> texts{
        {0, "Succès"},
        {userAbort, "Interruption utilisateur"},
        {failure, "Interruption utilisateur"},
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

MailContent smtpMailContent(const QString& body)
{
    const TOptionEnvoiMail& options = OptionEnvoiMail();
    return {.from = options.SenderName,
            .replyTo = options.SenderName,
            .to = options.aTo,
            .cc = options.aCC,
            .bcc = options.aBCC,
            .subject = options.Sujet,
            .body = body,
            .attachment = options.aPJ,
            .receiptTo = options.ConfirmerReception ? options.SenderEmail : QString()};
}

void EnvoyerMailSelonMethode(int method, const QPlainTextEdit* message)
{
    TOptionEnvoiMail& options = OptionEnvoiMail();
    options.Erreur.clear();
    const BusyCursor busy;
    try {
        const QString body = bodyOf(message);
        if (method == smtpMethod)
            sendBySmtp(body);
        else
            sendByDesktop(body, method == outlookMethod);
    } catch (const Error& error) {
        options.Erreur = tr("Erreur") + error.message();
        AfficherMessage(tr("Erreur lors de l'envoi de l'email.") + "\n\r" + error.message(),
                        MessageKind::Error);
    }
}

} // namespace quimbel
