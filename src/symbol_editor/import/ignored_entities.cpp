#include "symbol_editor/import/ignored_entities.h"

#include "core/foundation/text/translate.h"

#include <numeric>

namespace quimbel::plenor {

QString ignoredEntityLabel(IgnoredEntity kind)
{
    switch (kind) {
    case IgnoredEntity::Point:
        return tr("Point");
    case IgnoredEntity::Leader:
        return tr("Maitre (Leader)");
    case IgnoredEntity::Dimension:
        return tr("Dimension");
    case IgnoredEntity::Insert:
        return tr("Insertion (Insert)");
    case IgnoredEntity::MText:
        return tr("Texte (MText)");
    case IgnoredEntity::Hatch:
        return tr("Hachure");
    case IgnoredEntity::Image:
        return tr("Image");
    case IgnoredEntity::Region:
        return tr("Region");
    case IgnoredEntity::Ole2Frame:
        return tr("Objet OLE 2");
    case IgnoredEntity::FlatPolygon:
        return tr("Polygone (Flat Polygon)");
    case IgnoredEntity::XRef:
        break;
    }
    return tr("Référence externe (XRef)");
}

int IgnoredCounts::total() const
{
    return std::accumulate(counts.begin(), counts.end(), 0);
}

QString IgnoredCounts::listText() const
{
    QString text;
    for (int kind = 0; kind < ignoredEntityKinds; ++kind) {
        if (counts[std::size_t(kind)] != 0)
            text += ignoredEntityLabel(IgnoredEntity(kind)) + ": " +
                    QString::number(counts[std::size_t(kind)]) + "\r";
    }
    return text;
}

} // namespace quimbel::plenor
