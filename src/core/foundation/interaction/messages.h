#pragma once

#include <QString>

namespace quimbel {

enum class MessageKind { Warning, Error, Information, Confirmation, Custom };
enum class Buttons { Ok, YesNo, YesNoCancel, Close };
enum class Answer { Ok, Cancel, Yes, No, Close };

/// Something that stops the user until they answer.
struct Message {
    QString text; ///< Plain text; "\r" separates its lines.
    MessageKind kind = MessageKind::Warning;
    Buttons buttons = Buttons::Ok;
    QString caption;  ///< Of the window.
    QString checkBox; ///< Caption of the "do not warn me again" box; none when empty.
};

struct Reply {
    Answer answer = Answer::Cancel;
    bool ticked = false; ///< State of the message's check box.
};

/// Shows messages: with boxes in a program, from a script in a test.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual Reply show(const Message& message) = 0;
};

/// Returns the previous handler. With none, messages are logged and questions are declined.
MessageHandler* installMessageHandler(MessageHandler* handler);

Answer AfficherMessage(const QString& text, MessageKind kind = MessageKind::Warning,
                       Buttons buttons = Buttons::Ok);

/// A Yes/No question; true for Yes.
bool confirm(const QString& question, MessageKind kind = MessageKind::Confirmation);

/// Tells of a failure outside any document, under "Avertissement" for a warning, else "Erreur".
void AfficherBoiteMessage(const QString& text, MessageKind kind = MessageKind::Warning);

/// A message that the user can silence. The caller remembers the tick and skips the next call.
Reply AfficherMessageNePlusPrevenir(const QString& text, MessageKind kind = MessageKind::Warning,
                                    Buttons buttons = Buttons::Ok, const QString& checkBox = {});

/// A Yes/No question, after its explanation, that the user can silence.
Reply AfficherConfirmationNePlusPrevenir(const QString& explanation, const QString& question);

} // namespace quimbel
