#pragma once

namespace quimbel {
class TSymbole;
}

namespace quimbel::plenor {

/// Which of a symbol's line objects the outline dialog edits.
enum class LineKind { Outline = 1, Arc = 2, Curve = 3 };

/// The scope boxes of the outline dialog: where the edited object's width, style and colour go
/// beyond itself.
struct LineScopes {
    struct Width {
        bool symbol = false; ///< Every line and closed outline; the boxes below are then unread.
        bool outlines = false;
        bool arcs = false;
        bool curves = false;
        bool closedOutlines = false;
        bool adjacentOutlines = false;
        bool adjacentCurves = false;
    };
    struct Style {
        bool all = false; ///< Outlines: their line style. Arcs: their fill style.
        bool adjacentOutlines = false;
        bool arcLines = false;
    };
    struct Colour {
        bool symbol = false; ///< Every line, closed outline, free text and the table's lines.
        bool outlines = false;
        bool arcs = false;
        bool curves = false;
        bool closedOutlines = false;
        bool table = false;
        bool texts = false; ///< With `symbol`, the fields', the pins' and the table's too.
        bool adjacentOutlines = false;
        bool adjacentCurves = false;
    };

    Width width;
    Style style;
    Colour colour;

    bool any() const;
};

/// Carries the looks of the object at `index` of its list to what the scopes name.
void applyLineScopes(TSymbole& symbol, LineKind kind, int index, const LineScopes& scopes);

} // namespace quimbel::plenor
