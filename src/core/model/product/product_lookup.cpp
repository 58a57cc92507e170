/*
 * Finds a column's place by scanning the names in order, so the index given matches
 * `productColumnNames` itself.
 */
#include "core/model/product/product_lookup.h"

namespace quimbel {

std::optional<int> productColumnIndex(QStringView name)
{
    for (int index = 0; index < int(productColumnNames.size()); ++index) {
        if (name.compare(productColumnNames[index], Qt::CaseInsensitive) == 0)
            return index;
    }
    return {};
}

} // namespace quimbel
