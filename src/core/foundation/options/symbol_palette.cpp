/*
 * Stores the buttons of a symbol palette as numbered keys of an ini file and decides between that
 * file and the built-in buttons. Reading and writing pass through one list of keys, so both
 * directions agree on names and ranges.
 */
#include "core/foundation/options/symbol_palette.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/ini_fields.h"
#include "core/foundation/text/translate.h"

namespace quimbel {
namespace {

// `ini` is a reader or a writer, and decides which way the values go. Numbers start at 1: the
// third button uses abr3, hint3, file3 and dossier3.
void paletteKeys(auto&& ini, auto& buttons)
{
    ini.section(programProfile().paletteSection);
    for (int number = 1; auto& button : buttons) {
        ini(numberedKey("abr", number), button.Abr);
        ini(numberedKey("hint", number), button.Hint);
        ini(numberedKey("file", number), button.Fichier);
        ini(numberedKey("dossier", number), button.Dossier, {1, 4});
        ++number;
    }
}

} // namespace

void EcrirePaletteSymbole(const T15OptionBtn& buttons, const QString& path)
{
    TCAOIniFile file(path);
    paletteKeys(IniWriter(file), buttons);
    file.UpdateFile();
}

T15OptionBtn LirePaletteSymbole(const QString& path)
{
    T15OptionBtn buttons;
    // Filled before the read, which works on these values in place; the folder is not given and so
    // starts at 1.
    buttons.fill({"?", tr("[Non défini]"), tr("[Non défini]")});
    const TCAOIniFile file(path);
    paletteKeys(IniReader(file), buttons);
    return buttons;
}

void loadPaletteButtons(TOptionPalette& palette, const T15OptionBtn& builtIn)
{
    // An empty path stands for both cases that end in the built-in buttons: they were asked for,
    // or the file was not found.
    const auto path = palette.UseDefaut
                          ? std::nullopt
                          : findPath(palette.FichierKVP, programProfile().extensions());
    palette.Btn = path ? LirePaletteSymbole(*path) : builtIn;
}

bool choosePaletteFile(TOptionPalette& palette, const QString& path)
{
    // Only the name is kept below, and loading looks for it in the extension folder, so a file
    // elsewhere could not be found again.
    if (!isSameFile(folderOf(path), programProfile().extensions())) {
        AfficherMessage(tr("Le dossier de sauvegarde des fichiers KVP ( Palette )\r"
                           "DOIT être le dossier des extension.\r( %1 par défaut )")
                            .arg(EnleverAntiSlashFinal(programProfile().defaultExtensions())));
        return false;
    }
    palette.FichierKVP = fileNameOf(path);
    return true;
}

} // namespace quimbel
