#include "core/formats/pdf/pdf_settings.h"

#include "core/foundation/desktop/secret_store.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/ini_fields.h"

#include <QFileInfo>

namespace quimbel {
namespace {

/// Stands in the settings file for a password that the keyring holds.
constexpr auto inKeyring = "{keyring}";

QString pdfSecretName(const QString& section, const char* role)
{
    return executableName() + '/' + section + '/' + role;
}

/// False when the keyring no longer has it.
bool fetchPassword(QString& password, const QString& name)
{
    if (password != inKeyring)
        return true;
    const std::optional<QString> secret = readSecret(name);
    password = secret.value_or(QString());
    return secret.has_value();
}

void hidePassword(QString& password, const QString& name, const QString& storedBefore, bool lost)
{
    if (!password.isEmpty()) {
        storeSecret(name, std::exchange(password, inKeyring));
    } else if (storedBefore == inKeyring) {
        if (lost)
            password = inKeyring;
        else
            forgetSecret(name);
    }
}

} // namespace

PdfSettings loadPdfSettings(const QString& path, const QString& section)
{
    const TCAOIniFile file(path);
    if (!file.SectionExists(section))
        return {.compression = PdfCompression::FastFlate};

    PdfSettings settings;
    IniReader reader(file);
    reader.section(section);
    PdfSettings::keys(reader, settings);

    PdfProtection& protection = settings.protection;
    const bool user = fetchPassword(protection.userPassword, pdfSecretName(section, "user"));
    const bool owner = fetchPassword(protection.ownerPassword, pdfSecretName(section, "owner"));
    protection.passwordLost = !user || !owner;
    return settings;
}

void storePdfSettings(const QString& path, const QString& section, PdfSettings settings)
{
    if (!QFileInfo::exists(path))
        return;

    TCAOIniFile file(path);
    PdfProtection& protection = settings.protection;
    hidePassword(protection.userPassword, pdfSecretName(section, "user"),
                 file.ReadString(section, "enc2"), protection.passwordLost);
    hidePassword(protection.ownerPassword, pdfSecretName(section, "owner"),
                 file.ReadString(section, "enc3"), protection.passwordLost);

    IniWriter writer(file);
    writer.section(section);
    PdfSettings::keys(writer, settings);
    file.UpdateFile();
}

} // namespace quimbel
