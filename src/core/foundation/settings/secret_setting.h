#pragma once

#include <QString>

#include <optional>

namespace quimbel {

class TCAOIniFile;

/// A secret that belongs to a settings key. One that an older version wrote in clear under the
/// key moves to the keyring, and the key leaves the file; otherwise the keyring's value.
std::optional<QString> readSecretSetting(TCAOIniFile& file, const QString& section,
                                         const QString& key, const QString& secretName);

} // namespace quimbel
