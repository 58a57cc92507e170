#pragma once

#include "core/foundation/geometry/point.h"

#include <QSet>

namespace quimbel {

/// A place in a document, as the key of a hash.
struct FolioPoint {
    int folio = 0;
    TPoint point;

    bool operator==(const FolioPoint&) const = default;
};

inline size_t qHash(FolioPoint place, size_t seed = 0) noexcept
{
    return qHashMulti(seed, place.folio, place.point);
}

/// Where these junctions or numbers stand.
QSet<FolioPoint> placesOf(const auto& objects)
{
    QSet<FolioPoint> places;
    for (const auto& object : objects)
        places.insert({object.Folio, object.Pos});
    return places;
}

} // namespace quimbel
