#pragma once

#include <QString>

#include <optional>

// Passwords and service keys live in the desktop's keyring, never in a settings file. Without a
// keyring they are only remembered until the program ends, and must be asked for again.

namespace quimbel {

std::optional<QString> readSecret(const QString& name);
/// False when the secret will not outlive the program.
bool storeSecret(const QString& name, const QString& secret);
void forgetSecret(const QString& name);

} // namespace quimbel
