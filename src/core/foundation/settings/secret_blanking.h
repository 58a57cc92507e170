#pragma once

#include <QString>

// Settings files go to the support team; passwords and keys in them must not. Earlier versions
// kept some in clear, and a connection text may hold one.

namespace quimbel {

/// Whether the key holds a password or a service key.
bool isSecretSetting(const QString& section, const QString& key);
/// The text with the value of any "PWD=" or "Password=" part emptied.
QString withoutPasswords(const QString& connection);
/// Empties, in the file, every secret value; the rest of the file stays as it was.
void blankSecretSettings(const QString& path);

} // namespace quimbel
