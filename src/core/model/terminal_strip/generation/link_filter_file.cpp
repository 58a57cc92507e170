/*
 * Loads and saves the two texts of a link filter under two keys of one ini section, shared by
 * reader and writer.
 */
#include "core/model/terminal_strip/generation/link_filter_file.h"

#include "core/foundation/settings/ini_file.h"

namespace quimbel {
namespace {

constexpr auto section = "filtre";
constexpr auto acceptedKey = "filtre1";
constexpr auto exceptionsKey = "filtre2";

} // namespace

LinkFilterTexts LireFichierFiltre(const QString& path)
{
    const TCAOIniFile file(path);
    return {file.ReadString(section, acceptedKey), file.ReadString(section, exceptionsKey)};
}

void EcrireFichierFiltre(const QString& path, const LinkFilterTexts& texts)
{
    TCAOIniFile file(path);
    file.WriteString(section, acceptedKey, texts.accepted);
    file.WriteString(section, exceptionsKey, texts.exceptions);
    // Comes after both texts are set, so that one update covers the pair.
    file.UpdateFile();
}

} // namespace quimbel
