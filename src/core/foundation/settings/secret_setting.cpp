/*
 * Reads a secret from the keyring, first moving there any value that the settings file still
 * holds.
 */
#include "core/foundation/settings/secret_setting.h"

#include "core/foundation/desktop/secret_store.h"
#include "core/foundation/settings/ini_file.h"

namespace quimbel {

std::optional<QString> readSecretSetting(TCAOIniFile& file, const QString& section,
                                         const QString& key, const QString& secretName)
{
    if (!file.ValueExists(section, key))
        return readSecret(secretName);
    const QString secret = file.ReadString(section, key);
    storeSecret(secretName, secret);
    // The key goes only once storeSecret has returned, and the file is saved at once.
    file.DeleteKey(section, key);
    file.UpdateFile();
    return secret;
}

} // namespace quimbel
