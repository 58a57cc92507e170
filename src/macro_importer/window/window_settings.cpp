/*
 * Reads and writes the window's own settings in one section of the options file. The main window
 * stores its controls' states in that same section through a separate DialogState, so the keys
 * used here share their space with those. Reading and writing must agree on each key, and some
 * differ from the field names, such as dxf_dossier for DossierCAD. A key renamed on one side only
 * would bring the default back at the next start.
 */
#include "macro_importer/window/window_settings.h"

#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/dialog/dialog_state.h"

namespace quimbel::bravik {

namespace {

DialogState mainWindowState()
{
    return DialogState(mainWindowSection, CheminFichierIni(SettingsFile::Options));
}

} // namespace

WindowSettings WindowSettings::defaults()
{
    // The fields not set below keep what a new WindowSettings holds.
    WindowSettings settings;
    settings.DossierCAD = DossierDocumentsPublicsSuite();
    // The translated text is stored when the window closes, so a later change of language does not
    // alter it.
    settings.SchemaCAD = tr("Schéma importation DXF-DWG");
    settings.DossierKVS = DossierDocumentsPublicsSuite();
    return settings;
}

WindowSettings readWindowSettings()
{
    const WindowSettings fallback = WindowSettings::defaults();
    const DialogState state = mainWindowState();
    WindowSettings settings;
    settings.Spl1 = state.LireEntier("Spl1", fallback.Spl1);
    settings.Spl2 = state.LireEntier("Spl2", fallback.Spl2);
    settings.JPP1 = state.LireEntier("JPP1", fallback.JPP1);
    settings.DossierCAD = state.LireTexte("dxf_dossier", fallback.DossierCAD);
    settings.SchemaCAD = state.LireTexte("dxf_SchemaKVS", fallback.SchemaCAD);
    settings.DossierKVS = state.LireTexte("dxf_DossierKVS", fallback.DossierKVS);
    return settings;
}

void writeWindowSettings(const WindowSettings& settings)
{
    DialogState state = mainWindowState();
    state.EcrireEntier("Spl1", settings.Spl1);
    state.EcrireEntier("Spl2", settings.Spl2);
    state.EcrireEntier("JPP1", settings.JPP1);
    state.EcrireTexte("dxf_dossier", settings.DossierCAD);
    state.EcrireTexte("dxf_SchemaKVS", settings.SchemaCAD);
    state.EcrireTexte("dxf_DossierKVS", settings.DossierKVS);
    state.save();
}

} // namespace quimbel::bravik
