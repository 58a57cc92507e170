/*
 * Gathers the symbol library settings from two sources: the folders come from the program's folder
 * settings, while the explored flags and the field visibility come from the options passed in.
 */
#include "cabinet_editor/equipment_list/view_libraries.h"

#include "cabinet_editor/options/options.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/folder_options.h"

namespace quimbel::mokran {

ViewLibraries viewLibraries(const TOption& options)
{
    ViewLibraries libraries;
    const TOptionMkli& list = options.Mkli;
    libraries.explored = {list.D1, list.D2, list.D3, list.D4};
    for (std::size_t index = 0; index < libraries.folders.size(); ++index) {
        // Folder numbers start at 1 and the array at 0, so index 0 holds folder 1.
        QString folder = DossierSymbolesProgramme(LogicielActif(), int(index) + 1);
        // Sub-folders and files are appended to it.
        if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
            folder += u'/';
        libraries.folders[index] = folder;
    }
    libraries.fieldVisibility = list.Champ12ZV;
    return libraries;
}

} // namespace quimbel::mokran
