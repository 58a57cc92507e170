/*
 * Moves a freshly imported symbol to its place, then sets its fields, origin and colours from the
 * box it measures there. finishBatchSymbol runs second and overrides part of that result: field 1,
 * the fields under it and the origin's X. Each position derives from a measured box, so the order
 * of the steps matters.
 */
#include "symbol_editor/import/symbol_finishing.h"

#include "core/model/symbol/operations/appearance.h"
#include "core/model/symbol/operations/background.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/symbol/operations/texts.h"

#include <cmath>

namespace quimbel::plenor {
namespace {

constexpr int frameCorner = 1600;
constexpr int firstFieldGap = 1600;
constexpr int batchFieldGap = 100;
constexpr int batchPinSquare = 4;

} // namespace

void finishImportedSymbol(TSymbole& symbol, const CadFinishing& finishing)
{
    const TTaille drawn = symbol.CalculerTaille(false);
    // The frame's middle is 800 + width / 2, which puts the left edge at 800: a width of 1000
    // gives 1300 − 500.
    symbol.Centrer({frameCorner, frameCorner, drawn.width(), drawn.height()});

    // Measured again, since the first box no longer fits once Centrer has moved the drawing.
    const TTaille placed = symbol.CalculerTaille(false);
    symbol.Champ[1].Pos = {placed.Xmin + firstFieldGap, placed.Ymin};
    PlacerChampSousChamp1(symbol, true);
    symbol.Origine = symbol.Centre();
    symbol.RefCroise.Tableau.Pos = placed.Min();
    VerifierValiditePolice(symbol);

    if (finishing.textOffset) {
        // Y changes sign because the symbol's Y grows downwards: an offset of (1.5, 2) mm moves
        // the texts by (150, −200).
        const TPoint move{
            int(std::nearbyint(finishing.textOffset->x() * hundredthsPerMillimetre)),
            int(std::nearbyint(-finishing.textOffset->y() * hundredthsPerMillimetre))};
        for (TTexte& text : symbol.LTe)
            text.Deplacer(move);
    }
    if (finishing.blackTexts)
        ModifierColor(symbol, clBlack, SymbolParts{false, false, false, false, false, true});
    if (finishing.blackOutlines)
        ModifierColor(symbol, clBlack, SymbolParts{true, true, true, true, false, false});
}

void finishBatchSymbol(TSymbole& symbol, const BatchLooks& looks)
{
    const TTaille withPins = symbol.CalculerTaille(true);
    symbol.Champ[1].Pos = {withPins.Xmin + batchFieldGap, withPins.Ymax + batchFieldGap};
    PlacerChampSousChamp1(symbol, true);
    if (looks.cabinetBackground) {
        AjouterFondSymbole(symbol, *looks.cabinetBackground);
        symbol.Divers.Special = TSpecialQH::sVueArmoire;
    }
    // Only X is set here. The box was measured before the background was added, so the background
    // cannot shift this edge.
    symbol.Origine.X = withPins.Xmin;
    symbol.Divers.Designator = looks.designator;
    symbol.Divers.Taille = batchPinSquare;
}

} // namespace quimbel::plenor
