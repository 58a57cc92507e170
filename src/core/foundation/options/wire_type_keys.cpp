/*
 * Writes or reads a single wire type, given its section and number; both directions share
 * wireTypeKeys and its default names.
 */
#include "core/foundation/options/wire_type_keys.h"

namespace quimbel {

void EcrireCaracFil(TCAOIniFile& file, const QString& section, int number, const TCaracFil& type)
{
    IniWriter writer(file);
    writer.section(section);
    wireTypeKeys(writer, number, type);
}

TCaracFil LireCaracFilIni(const TCAOIniFile& file, const QString& section, int number,
                          TCaracFil fallback)
{
    IniReader reader(file);
    reader.section(section);
    // `fallback` is the function's own copy, so the caller's type stays unchanged.
    wireTypeKeys(reader, number, fallback);
    return fallback;
}

} // namespace quimbel
