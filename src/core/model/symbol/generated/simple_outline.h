#pragma once

// A simple symbol made from one figure, for a symbol defined without the symbol editor.

namespace quimbel {

class TDessinDsT;
class TSymbole;

struct SymbolOutline {
    enum class Shape { Rectangle, Rounded, Circle };

    Shape shape = Shape::Rounded;
    int width = 1750; ///< Also the diameter of a circle.
    int height = 8000;
    bool filledCorners = false; ///< A rounded rectangle is filled in its line colour.
};

/// Replaces the outline and resets the fields; pins and backgrounds stay. `line`, if any, lends
/// its looks.
void drawOutline(TSymbole& symbol, const SymbolOutline& outline, const TDessinDsT* line);

} // namespace quimbel
