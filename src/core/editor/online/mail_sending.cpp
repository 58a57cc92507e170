#include "core/editor/online/mail_sending.h"

#include "core/editor/online/busy_cursor.h"
#include "core/editor/online/mail_senders.h"
#include "core/formats/online/mail_options.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <memory>

namespace quimbel {

namespace {

constexpr int smtpMethod = 1;
constexpr int outlookMethod = 2;

TDataMessage dataMessage(const QPlainTextEdit* message)
{
    const TOptionEnvoiMail& options = OptionEnvoiMail();
    return {.SendTo = options.aTo,
            .SendCC = options.aCC,
            .SendBCC = options.aBCC,
            .Sender = options.SenderName,
            .MailObject = options.Sujet,
            .MailMessage = message ? message->toPlainText() : tr("< Votre message >")};
}

std::unique_ptr<TMessageSender> senderFor(int method, TDataMessage data)
{
    if (method == smtpMethod) {
        auto smtp = std::make_unique<TMessageSMTP>(std::move(data));
        const TOptionServeurSMTP& server = OptionServeurSMTP();
        smtp->Login = server.Login;
        smtp->Password = server.Password;
        smtp->Server = server.Serveur;
        smtp->Port = server.Port;
        return smtp;
    }
    if (method == outlookMethod)
        return std::make_unique<TMessageOutlook>(std::move(data));
    return std::make_unique<TMessageMapi>(std::move(data));
}

} // namespace

void EnvoyerMailSelonMethode(int method, const QPlainTextEdit* message)
{
    TOptionEnvoiMail& options = OptionEnvoiMail();
    options.Erreur.clear();
    const BusyCursor busy;
    try {
        senderFor(method, dataMessage(message))->SendMessage();
    } catch (const Error& error) {
        options.Erreur = tr("Erreur") + error.message();
        AfficherMessage(tr("Erreur lors de l'envoi de l'email.") + "\n\r" + error.message(),
                        MessageKind::Error);
    }
}

} // namespace quimbel
