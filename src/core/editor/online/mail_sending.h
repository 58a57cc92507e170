#pragma once

class QPlainTextEdit;

// Sending the mail of the mail options by the chosen method; the outcome is in their `Erreur`.

namespace quimbel {

/// Method 1 SMTP, 2 Outlook, any other value the desktop's mail program. Without a message box the
/// body is "< Votre message >". A failure is told to the user and left in `Erreur`.
void EnvoyerMailSelonMethode(int method, const QPlainTextEdit* message = nullptr);

} // namespace quimbel
