/*
 * Builds messages with their captions and check boxes, and passes them all through one function to
 * the installed handler. With no handler, that function logs the text and picks an answer from the
 * buttons, so callers get a reply without waiting for anyone.
 */
#include "core/foundation/interaction/messages.h"

#include "core/foundation/text/translate.h"

#include <QCoreApplication>

#include <utility>

namespace quimbel {
namespace {

// Not owned: whoever installs a handler keeps it alive until it is replaced.
MessageHandler* messageHandler = nullptr;

QString captionOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return tr("Avertissement");
    case MessageKind::Error:
        return tr("Erreur");
    case MessageKind::Information:
        return tr("Informations");
    case MessageKind::Confirmation:
        return tr("Confirmer");
    case MessageKind::Custom:
        break;
    }
    return QCoreApplication::applicationName();
}

Reply deliver(const Message& message)
{
    if (messageHandler)
        return messageHandler->show(message);

    // Works on a copy, as `replace` changes the string in place and the message is const.
    qWarning("%s", qUtf8Printable(QString(message.text).replace(u'\r', u'\n')));
    switch (message.buttons) {
    case Buttons::Ok:
        return {Answer::Ok};
    case Buttons::YesNo:
        // Makes `confirm` return false when no handler is installed. The reply's tick also stays
        // false, so nothing is silenced.
        return {Answer::No};
    case Buttons::Close:
        return {Answer::Close};
    case Buttons::YesNoCancel:
        break;
    }
    return {Answer::Cancel};
}

} // namespace

MessageHandler* installMessageHandler(MessageHandler* handler)
{
    return std::exchange(messageHandler, handler);
}

Answer AfficherMessage(const QString& text, MessageKind kind, Buttons buttons)
{
    // Only the answer is kept; this message has no check box.
    return deliver({text, kind, buttons, captionOf(kind)}).answer;
}

bool confirm(const QString& question, MessageKind kind)
{
    return AfficherMessage(question, kind, Buttons::YesNo) == Answer::Yes;
}

void AfficherBoiteMessage(const QString& text, MessageKind kind)
{
    // Affects the caption only: the handler still receives the kind that was passed.
    const bool warning = kind == MessageKind::Warning;
    deliver({text, kind, Buttons::Ok, captionOf(warning ? kind : MessageKind::Error)});
}

Reply AfficherMessageNePlusPrevenir(const QString& text, MessageKind kind, Buttons buttons,
                                    const QString& checkBox)
{
    return deliver(
        {.text = text,
         .kind = kind,
         .buttons = buttons,
         .caption = kind == MessageKind::Warning ? captionOf(kind) : tr("Confirmation"),
         .checkBox = checkBox.isEmpty() ? tr("Ne plus me prévenir à l'avenir") : checkBox});
}

Reply AfficherConfirmationNePlusPrevenir(const QString& explanation, const QString& question)
{
    // The carriage return puts the question on its own line.
    return AfficherMessageNePlusPrevenir(explanation + u'\r' + question, MessageKind::Confirmation,
                                         Buttons::YesNo, tr("Ne plus me prévenir  à l'avenir."));
}

} // namespace quimbel
