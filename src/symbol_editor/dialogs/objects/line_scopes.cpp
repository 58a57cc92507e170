/*
 * Carries the width, style and colour of one edited line object to the rest of the symbol, as far
 * as the ticked scopes reach. The values are read from the symbol itself, so the object must
 * already hold its new looks when applyLineScopes() is called. Width goes first, then style,
 * colour and the adjacent lines.
 */
#include "symbol_editor/dialogs/objects/line_scopes.h"

#include "core/model/symbol/operations/appearance.h"
#include "core/model/symbol/symbol.h"

namespace quimbel::plenor {

namespace {

struct Looks {
    int width;
    TColor colour;
};

// The index is not checked, so it must be valid in the list that belongs to the kind.
Looks looksOf(const TSymbole& symbol, LineKind kind, int index)
{
    switch (kind) {
    case LineKind::Outline:
        return {symbol.LCo[index].Width, symbol.LCo[index].Color};
    case LineKind::Arc:
        return {symbol.LAr[index].Trait.Width, symbol.LAr[index].Trait.Color};
    case LineKind::Curve:
        return {symbol.LCb[index].Width, symbol.LCb[index].Color};
    }
    return {};
}

void applyWidth(TSymbole& symbol, int width, const LineScopes::Width& scope)
{
    // The boxes for single kinds are not read in this case, since the call already covers the
    // whole symbol.
    if (scope.symbol) {
        ModifierWidth(symbol, width);
        return;
    }
    ModifierWidth(symbol, width,
                  {.Co = scope.outlines,
                   .Ar = scope.arcs,
                   .Cb = scope.curves,
                   .Zo = scope.closedOutlines,
                   .TabRefC = false,
                   .Te = false});
}

/// An arc's colour reaches other arcs only through the arc box, with both of its colours.
void applyColour(TSymbole& symbol, LineKind kind, int index, TColor colour,
                 const LineScopes::Colour& scope)
{
    if (scope.symbol) {
        ModifierColor(symbol, colour, scope.texts);
    } else {
        ModifierColor(symbol, colour,
                      {.Co = scope.outlines,
                       .Ar = scope.arcs && kind != LineKind::Arc,
                       .Cb = scope.curves,
                       .Zo = scope.closedOutlines,
                       .TabRefC = scope.table,
                       .Te = scope.texts});
    }
    if (kind == LineKind::Arc && scope.arcs) {
        // A copy, because the call rewrites the symbol's arcs and the model would otherwise be one
        // of them.
        const TArc model = symbol.LAr[index];
        ModifierColor_Arc(symbol, model);
    }
}

// Outlines spread only to adjacent outlines and curves only to adjacent curves; an arc does
// nothing here. The flags tell which of the looks travel, so a ticked width box alone leaves the
// neighbours' colours as they are.
void applyAdjacent(TSymbole& symbol, LineKind kind, int index, const LineScopes& scopes)
{
    if (kind == LineKind::Outline &&
        (scopes.width.adjacentOutlines || scopes.style.adjacentOutlines ||
         scopes.colour.adjacentOutlines)) {
        ModifierAdjacent_Tous(symbol.LCo, symbol.LCo[index],
                              {.width = scopes.width.adjacentOutlines,
                               .color = scopes.colour.adjacentOutlines,
                               .style = scopes.style.adjacentOutlines});
    }
    if (kind == LineKind::Curve && (scopes.width.adjacentCurves || scopes.colour.adjacentCurves)) {
        ModifierAdjacent_Tous(symbol.LCb, symbol.LCb[index],
                              {.width = scopes.width.adjacentCurves,
                               .color = scopes.colour.adjacentCurves,
                               .style = false});
    }
}

} // namespace

bool LineScopes::any() const
{
    // Every box has to be listed: one left out would have no effect when ticked alone, since
    // applyLineScopes() stops when this is false.
    return width.symbol || width.outlines || width.arcs || width.curves || width.closedOutlines ||
           width.adjacentOutlines || width.adjacentCurves || style.all || style.adjacentOutlines ||
           style.arcLines || colour.symbol || colour.outlines || colour.arcs || colour.curves ||
           colour.closedOutlines || colour.table || colour.texts || colour.adjacentOutlines ||
           colour.adjacentCurves;
}

void applyLineScopes(TSymbole& symbol, LineKind kind, int index, const LineScopes& scopes)
{
    if (!scopes.any())
        return;
    // Width and colour are taken before the first change, so later steps do not depend on what
    // earlier ones wrote.
    const Looks looks = looksOf(symbol, kind, index);
    applyWidth(symbol, looks.width, scopes.width);
    // The same box means the line style for an outline and the fill style for an arc; for a curve
    // it is not read.
    if (kind == LineKind::Outline && scopes.style.all)
        ModifierContourStyle(symbol, symbol.LCo[index].Style);
    if (kind == LineKind::Arc && scopes.style.all)
        ModifierArcStyle(symbol, symbol.LAr[index].Interieur.Style);
    if (kind == LineKind::Arc && scopes.style.arcLines)
        ModifierArcStyle_Trait(symbol, symbol.LAr[index].Trait.Style);
    applyColour(symbol, kind, index, looks.colour, scopes.colour);
    applyAdjacent(symbol, kind, index, scopes);
}

} // namespace quimbel::plenor
