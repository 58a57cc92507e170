#pragma once

#include "core/foundation/settings/ini_fields.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/style/fonts.h"

#include <QString>

#include <utility>

// What the options files of the document editors hold alike. `keys` names every key of a
// program's file, for an IniReader or an IniWriter.

namespace quimbel {

/// One key per item of an array, numbered from `first`.
void numberedKeys(auto& ini, const char* key, int first, auto& items, auto... bounds)
{
    for (int number = first; auto& item : items)
        ini(numberedKey(key, number++), item, bounds...);
}

/// The latest folders and files, for the "Fichier" menu and the start page.
void recentFileKeys(auto& ini, auto& options)
{
    ini.section("Old_Fichier");
    numberedKeys(ini, "ancienD", 1, options.ListeDernierDossier);
    numberedKeys(ini, "ancienF", 1, options.ListDernierFichier.Fichier);
}

/// Reads `read`, the defaults, over from the file, lets `complete` mend it from the options as
/// they were, and makes it the options; the user's font becomes the default one.
template <typename Options>
void readEditorOptions(const QString& path, Options& options, Options read, auto keys,
                       auto complete)
{
    const TCAOIniFile file(path);
    keys(IniReader(file), read);
    CompleterPolice(read.Police_User);
    complete(std::as_const(options), read);
    options = std::move(read);
    setPoliceParDefaut(options.Police_User);
}

template <typename Options>
void writeEditorOptions(const QString& path, const Options& options, auto keys)
{
    TCAOIniFile file(path);
    keys(IniWriter(file), options);
    file.UpdateFile();
}

} // namespace quimbel
