#pragma once

// The pins along the sides of a simple symbol's outline.

#include "core/model/symbol/symbol.h"

namespace quimbel::zarvel {

/// Pins are measured from the top: from any other origin they would land off the grid.
void alignOriginForPins(TSymbole& symbol);

struct PinPlace {
    TSens side = TSens::gauche;
    int offset = 400; ///< From the top edge, or from the left one.
    int length = 400;
};

/// Where such a pin meets the outline's box.
TPoint pinFoot(const TSymbole& symbol, const PinPlace& place);
bool isBeyondOutline(const TSymbole& symbol, const PinPlace& place);
TBroche pinAt(const TSymbole& symbol, const PinPlace& place, const QString& name,
              const QString& number);

} // namespace quimbel::zarvel
