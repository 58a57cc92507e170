/*
 * Decides by layer name which entities an import keeps; an empty list of chosen layers keeps none,
 * unlike a default-built ImportedLayers, which keeps all.
 */
#include "symbol_editor/import/import_settings.h"

namespace quimbel::plenor {

ImportedLayers::ImportedLayers(const QStringList& chosen)
    : everything_(chosen.size() == 1 && chosen.front() == u"0")
{
    for (const QString& name : chosen)
        names_.insert(name.toUpper());
}

bool ImportedLayers::keeps(const QString& layer) const
{
    return everything_ || names_.contains(layer.toUpper());
}

} // namespace quimbel::plenor
