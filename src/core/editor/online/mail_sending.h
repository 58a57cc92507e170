#pragma once

#include <QString>

class QPlainTextEdit;

// Sending the mail of the mail options by the chosen method; the outcome is in their `Erreur`.

namespace quimbel {

struct MailContent;

/// The text of a result code of the desktop mail hand-over, in the numbering that the stored
/// settings and messages have always used.
QString TexteErreurMAPI(int code);

/// Method 1 SMTP, 2 Outlook, any other value the desktop's mail program. Without a message box the
/// body is "< Votre message >". A failure is told to the user and left in `Erreur`.
void EnvoyerMailSelonMethode(int method, const QPlainTextEdit* message = nullptr);

/// The SMTP message of the mail options with the given body. A read receipt goes to "Répondre à"
/// only when it is asked for.
MailContent smtpMailContent(const QString& body);

} // namespace quimbel
