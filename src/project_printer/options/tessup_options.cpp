/*
 * Builds, loads and saves the program's settings and keeps its short list of recent projects.
 * Loading starts from a complete set of defaults and reads the ini file over it; when there is no
 * file, the defaults are saved first and then returned. Reading and writing share the key list of
 * TOption, so a new setting belongs there and not here.
 */
#include "project_printer/options/tessup_options.h"

#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/compare.h"

#include <QFileInfo>

namespace quimbel::tessup {

SchematicColors InitialiserCouleursSchemaZVP()
{
    return {TColor::rgb(192, 192, 192), TColor::rgb(0, 0, 128),  TColor::rgb(255, 0, 0),
            TColor::rgb(128, 128, 0),   TColor::rgb(0, 0, 0),    TColor::rgb(255, 0, 0),
            TColor::rgb(0, 0, 255),     TColor::rgb(0, 0, 0),    TColor::rgb(255, 255, 0),
            TColor::rgb(128, 0, 0),     TColor::rgb(255, 255, 0)};
}

CabinetColors InitialiserCouleursArmoireZVP()
{
    return {TColor::rgb(192, 192, 192), TColor::rgb(0, 0, 128), TColor::rgb(255, 0, 0),
            TColor::rgb(128, 128, 0),   TColor::rgb(0, 0, 0),   TColor::rgb(128, 128, 128),
            TColor::rgb(178, 178, 178), TColor::rgb(0, 0, 0),   TColor::rgb(255, 255, 255),
            TColor::rgb(128, 128, 128), TColor::rgb(255, 0, 0), TColor::rgb(0, 255, 0),
            TColor::rgb(166, 202, 240), TColor::rgb(0, 0, 0),   TColor::rgb(255, 255, 255)};
}

TOption InitialiserOptionsDefautZVP()
{
    TOption options;
    options.DossierDXF = OptionDossier.ZV_RepSch;
    return options;
}

TOption LireOptionsZVP()
{
    TOption options = InitialiserOptionsDefautZVP();
    const QString path = CheminFichierIni(SettingsFile::Options);
    if (!QFileInfo::exists(path)) {
        EnregistrerOptionsZVP(options);
        return options;
    }
    // `options` already holds the defaults, so a setting that the reader leaves untouched keeps
    // its default value.
    readKeys(TCAOIniFile(path), options);
    return options;
}

void EnregistrerOptionsZVP(const TOption& options)
{
    TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    writeKeys(file, options);
    file.UpdateFile();
}

void AjouterProjetRecent(TOption& options, const QString& path)
{
    auto& places = options.DernierFichier.Fichier;
    // The search stops after the first `recentProjectCount` places, even if the list has more,
    // because TOption stores no others.
    const auto known = std::find_if(places.begin(), places.begin() + recentProjectCount,
                                    [&](const QString& place) { return TextesEgaux(place, path); });
    if (known != places.begin() + recentProjectCount)
        return;
    // With A, B, C stored and D new, the shift drops C and moves A and B one place back, then D
    // takes the front.
    std::shift_right(places.begin(), places.begin() + recentProjectCount, 1);
    places.front() = path;
}

} // namespace quimbel::tessup
