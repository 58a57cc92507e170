#pragma once

// A simple symbol made from a few figures: an outline, and pins along its sides.

#include "core/model/symbol/symbol.h"

namespace quimbel {
class TDessinDsT;
}

namespace quimbel::zarvel {

struct SymbolOutline {
    enum class Shape { Rectangle, Rounded, Circle };

    Shape shape = Shape::Rounded;
    int width = 1750; ///< Also the diameter of a circle.
    int height = 8000;
};

/// Replaces the outline and resets the fields; the pins stay. `line`, if any, lends its looks.
void drawOutline(TSymbole& symbol, const SymbolOutline& outline, const TDessinDsT* line);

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
