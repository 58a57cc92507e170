/*
 * Sums the ignored entities and lists the kinds met, leaving out a kind whose count is zero, so a
 * drawing that lost nothing gives an empty text.
 */
#include "symbol_editor/import/ignored_entities.h"

#include <numeric>

namespace quimbel::plenor {

int IgnoredCounts::total() const
{
    return std::accumulate(counts.begin(), counts.end(), 0);
}

QString IgnoredCounts::listText() const
{
    QString text;
    for (int kind = 0; kind < ignoredKindCount; ++kind) {
        if (counts[std::size_t(kind)] != 0)
            text += ignoredKindLabel(IgnoredKind(kind)) + ": " +
                    QString::number(counts[std::size_t(kind)]) + "\r";
    }
    return text;
}

} // namespace quimbel::plenor
