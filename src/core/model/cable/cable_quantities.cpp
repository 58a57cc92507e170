/*
 * Builds the key that a cable definition is counted by, then uses it to keep one definition for
 * each key or to count those whose key matches a value.
 */
#include "core/model/cable/cable_quantities.h"

#include "core/foundation/text/compare.h"
#include "core/model/cable/cable_duplicates.h"

namespace quimbel {

QString Quantite(const TDefCable& cable, int index, TModeGroupement grouping)
{
    constexpr int byProducts = 9;
    if (index >= 0 && index < TDefCable::fieldCount)
        return cable.Champ[index + 1].Text;
    // Any other index gives an empty key, the same for all definitions.
    return index == byProducts ? productsKey(cable.LPd, grouping) : QString();
}

Selection<const TDefCable> FiltrerPourQuantite(Selection<const TDefCable> cables, int index,
                                               TModeGroupement grouping)
{
    // Works on the function's own copy, so the caller's selection stays whole.
    keepFirstOfEach(cables,
                    [&](const TDefCable& cable) { return Quantite(cable, index, grouping); });
    return cables;
}

int NbQuantite(const Selection<const TDefCable>& cables, int index, const QString& value,
               TModeGroupement grouping)
{
    return int(std::ranges::count_if(cables, [&](const TDefCable* cable) {
        return TextesEgaux(Quantite(*cable, index, grouping), value);
    }));
}

} // namespace quimbel
