/*
 * Keeps the program's preferences in one shared record and moves them between memory and the
 * options file. ChargerOptionsZVE() must run before stored values are used, since Option() by
 * itself gives a default-built record. EnregistrerOptionsZVE() writes whatever the record holds at
 * that moment.
 */
#include "macro_importer/options/bravik_options.h"

#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/settings/settings_paths.h"

#include <QFileInfo>

namespace quimbel::bravik {

CorrespondenceTable TOption::defaultCorrespondence()
{
    return defaultLineTypeCorrespondences();
}

void InitialiserCorrespondanceLignes(TOption& options)
{
    options.UseCorresLigne = true;
    options.CorresLigne = TOption::defaultCorrespondence();
}

QString exampleMacroPath()
{
    // No separator is added here, so the folder has to end with one.
    return DossierDocumentsPublicsSuite() + "zve-macro/Exemple Bravik.xlsx";
}

void InitialiserOptionsZVE(TOption& options)
{
    options = TOption();
    InitialiserCorrespondanceLignes(options);
    // A first start offers the shipped example to reopen.
    options.DernierFichierXLSOuvert = exampleMacroPath();
}

TOption& Option()
{
    static TOption options;
    return options;
}

void ChargerOptionsZVE()
{
    const QString path = CheminFichierIni(SettingsFile::Options);
    InitialiserOptionsZVE(Option());
    if (!QFileInfo::exists(path)) {
        EnregistrerOptionsZVE();
        return;
    }
    readKeys(TCAOIniFile(path), Option());
}

void EnregistrerOptionsZVE()
{
    TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    writeKeys(file, Option());
    file.UpdateFile();
}

// UseCorresLigne is not consulted here; a caller that respects it must test it first.
std::optional<TStyloStyle> StyleLigneCorrespondant(const TOption& options, const QString& name)
{
    // Unused entries have an empty name, so an empty name would otherwise match the first of them.
    if (name.isEmpty())
        return std::nullopt;
    for (const TCorresLigne& entry : options.CorresLigne) {
        if (entry.Name == name)
            return entry.StyloStyle;
    }
    return std::nullopt;
}

} // namespace quimbel::bravik
