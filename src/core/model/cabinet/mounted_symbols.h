#pragma once

#include "core/model/object/object_list.h"

// What a cabinet does with its mounted symbols beyond what every list of symbols does.

namespace quimbel {

class TListSym;
class TRail;
class TSymbole;

struct RailAlignment {
    bool AvecMarge = false; ///< Leaves the views' right and left margins between them.
    bool AvecY = false;     ///< Puts their origins on the rail's centre line.
    double FacteurEchelle = 1.0;
};

/// Packs the symbols side by side from the left-most one, in the order of their centres. The
/// rail's end is no limit.
void AlignerSurRail(const Selection<TSymbole>& symbols, const TRail& rail,
                    const RailAlignment& alignment);
/// The one whose centre is furthest right; null for none.
const TSymbole* SymboleADroite(const Selection<const TSymbole>& symbols);
/// Of the symbols of a folio, or of all for -1.
void ModifierFondVisible(TListSym& symbols, bool visible, int folio);

} // namespace quimbel

namespace quimbel {

class TArmoire;

/// Deletes a mounted symbol, as every deletion does; its entry of the equipment list is deleted
/// too when asked, else it goes back among the entries to place. False when the user cancels.
bool RemoveSymbole(TArmoire& cabinet, TSymbole& symbol, bool deleteEntry);

} // namespace quimbel
