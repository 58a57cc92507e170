/*
 * Keeps folio indexes in a sorted vector without doubles; add maintains that order, and the binary
 * search in contains depends on it.
 */
#include "core/model/object/folio_set.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <algorithm>

namespace quimbel {

TSetFolio::TSetFolio(std::initializer_list<int> folios)
{
    for (const int folio : folios)
        add(folio);
}

TSetFolio TSetFolio::all(int count)
{
    TSetFolio set;
    for (int folio = 0; folio < count; ++folio)
        set.add(folio);
    return set;
}

void TSetFolio::add(int folio)
{
    if (folio < 0 || folio > maxFolioCount)
        throw Error(tr("Indice de folio hors limites (%1)").arg(folio));
    // The first member not below the new one is both the duplicate test and the insertion point:
    // adding 4 to {2, 5} inserts before 5.
    const auto place = std::lower_bound(members_.begin(), members_.end(), folio);
    if (place == members_.end() || *place != folio)
        members_.insert(place, folio);
}

void TSetFolio::remove(int folio)
{
    std::erase(members_, folio);
}

bool TSetFolio::contains(int folio) const
{
    return std::binary_search(members_.begin(), members_.end(), folio);
}

} // namespace quimbel
