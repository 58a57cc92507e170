/*
 * Loads and saves the four symbol folders and the optional root as string keys of one INI section;
 * reading and writing build their keys in the same way, so a saved file reads back.
 */
#include "core/model/library/library_configuration.h"

#include "core/foundation/settings/ini_file.h"

namespace quimbel {

namespace {

const char* const section = "lib";
const char* const rootKey = "DRac";

QString folderKey(std::size_t index)
{
    // Keys count from 1 and the array from 0: index 0 gives "D1", index 3 gives "D4".
    return QString("D%1").arg(index + 1);
}

} // namespace

LibraryConfiguration LireConfigLib(const QString& path, const std::array<QString, 4>& defaults,
                                   bool withRoot)
{
    const TCAOIniFile file(path);
    LibraryConfiguration configuration;
    for (std::size_t index = 0; index < defaults.size(); ++index)
        configuration.folders[index] = file.ReadString(section, folderKey(index), defaults[index]);
    // Asking for the root fills the optional even when the key is absent, so writing this
    // configuration back stores a root key too.
    if (withRoot)
        configuration.root = file.ReadString(section, rootKey);
    return configuration;
}

void EcrireConfigLib(const QString& path, const LibraryConfiguration& configuration)
{
    TCAOIniFile file(path);
    for (std::size_t index = 0; index < configuration.folders.size(); ++index)
        file.WriteString(section, folderKey(index), configuration.folders[index]);
    if (configuration.root)
        file.WriteString(section, rootKey, *configuration.root);
    file.UpdateFile();
}

} // namespace quimbel
