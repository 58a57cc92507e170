/*
 * Reads and writes the viewer's options through the single key list in TOption::keys(), so both
 * directions use the same names. The captions in Afficher have no key there;
 * LireOptionsAffichage() takes them from the boxes.
 */
#include "symbol_viewer/window/viewer_options.h"

#include "core/foundation/settings/ini_fields.h"
#include "core/foundation/settings/settings_paths.h"

namespace quimbel::ombrix {

TOption readViewerOptions()
{
    TOption options;
    readKeys(TCAOIniFile(CheminFichierIni(SettingsFile::Options)), options);
    return options;
}

void writeViewerOptions(const TOption& options)
{
    TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    writeKeys(file, options);
    file.UpdateFile();
}

} // namespace quimbel::ombrix
