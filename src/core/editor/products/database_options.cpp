/*
 * Loads and saves the connection settings of the product and cable bases in the program's options
 * file. Both kinds go through the same pair of templates, which handle the shared keys and then
 * call a key list for the fields of one kind. Passwords take another path: they are split off
 * before writing and stored in the keyring, and the section only notes with "keyring" that one
 * exists. Reading joins the two again.
 */
#include "core/editor/products/database_options.h"

#include "core/formats/database/connection_string.h"
#include "core/foundation/desktop/secret_store.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/settings/ini_fields.h"
#include "core/foundation/settings/settings_paths.h"

namespace quimbel {

namespace {

constexpr auto productSection = "ZVBProduit";
constexpr auto cableSection = "ZVCCable";

// The same list serves reading and writing, since `ini` may be an IniReader or an IniWriter. A key
// renamed here is no longer found in existing options files.
constexpr auto productKeys = [](auto& ini, auto& options) {
    ini("nomt", options.NomTableClasse);
    ini("Actudate", options.ActualiserDate);
};

constexpr auto cableKeys = [](auto& ini, auto& options) {
    ini("ubZVB", options.UseMemeBaseZVB);
    ini("nomt", options.NomTableCable);
    ini("ncolP", options.NomColonne.Produit);
    ini("ncolD", options.NomColonne.Description);
    ini("ncolF", options.NomColonne.Fabricant);
    ini("ncolN", options.NomColonne.Notation);
    ini("ncolL", options.NomColonne.LienWeb);
};

// Selects the section first, and the key lists that run afterwards rely on it: they name no
// section themselves.
void sharedDatabaseKeys(auto& ini, const QString& section, auto& options)
{
    ini.section(section);
    ini("stc", options.ConnectionString);
    ini("tformat", options.TypeFormatage);
    ini("BasePA", options.BasePermanente.Active);
}

/// Named after the base, so that a password is never sent to another server.
QString passwordName(const QString& connectionWithoutPassword)
{
    return "database/" + connectionWithoutPassword;
}

// Gives defaults when the section is missing, otherwise the stored values with the password put
// back.
template <typename Options>
Options readDatabaseOptions(const QString& section, const QString& defaultFile, auto ownKeys)
{
    Options options;
    const TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    if (!file.SectionExists(section)) {
        // For the product base this leads to "Base/Dusquel.sqlite" under the public documents
        // folder. BasePermanente.Active stays false here, so nothing opens at start-up.
        options.ConnectionString =
            fileConnectionString(DossierDocumentsPublicsSuite() + "Base/" + defaultFile);
        return options;
    }
    // Once a section exists the starting value is true instead of false; it has to be set before
    // the keys are read over it.
    options.BasePermanente.Active = true;
    IniReader ini(file);
    sharedDatabaseKeys(ini, section, options);
    ownKeys(ini, options);
    // Must follow the shared keys: the connection string just read has no password and so gives
    // the name under which the secret was stored. If the keyring has no such secret, the string
    // stays without a password.
    if (file.ReadBool(section, "keyring")) {
        if (const auto secret = readSecret(passwordName(options.ConnectionString)))
            options.ConnectionString += u';' + *secret;
    }
    return options;
}

// Takes `options` by value, as the password is cut out of this copy while the caller's settings
// keep theirs.
void writeDatabaseOptions(const QString& section, auto options, auto ownKeys)
{
    const auto [open, secret] = splitPasswords(options.ConnectionString);
    options.ConnectionString = open;
    TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    IniWriter ini(file);
    sharedDatabaseKeys(ini, section, options);
    ownKeys(ini, options);
    // Without a password the note is deleted, or the next read would look for a secret and might
    // append an old one.
    if (secret.isEmpty())
        return file.DeleteKey(section, "keyring");
    storeSecret(passwordName(open), secret);
    file.WriteBool(section, "keyring", true);
}

} // namespace

bool isProductBaseConfigured()
{
    return TCAOIniFile(CheminFichierIni(SettingsFile::Options)).SectionExists(productSection);
}

TOptionZVBProduit LireOptionZVBProduit()
{
    return readDatabaseOptions<TOptionZVBProduit>(productSection, "Dusquel.sqlite", productKeys);
}

void EcrireOptionZVBProduit(const TOptionZVBProduit& options)
{
    writeDatabaseOptions(productSection, options, productKeys);
}

TOptionZVCCable LireOptionZVCCable()
{
    return readDatabaseOptions<TOptionZVCCable>(cableSection, "Trabel.sqlite", cableKeys);
}

void EcrireOptionZVCCable(const TOptionZVCCable& options)
{
    writeDatabaseOptions(cableSection, options, cableKeys);
}

} // namespace quimbel
