/*
 * Paints one small symbol several times and compares the pictures, to show that a part listed in
 * leftOut leaves no ink. The list holds addresses, so its pointers must lead into the very symbol
 * that is painted, not into a copy.
 */
#include "core/model/symbol/symbol.h"
#include "core/render/symbol/symbol_painter.h"
#include "painted.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

/// One outline, one pin and one text, far apart.
TSymbole threeParts()
{
    // At the 0.05 pixels a unit used below, the parts start at heights 50, 200 and 350 of a
    // 400-pixel picture, so none covers another.
    TSymbole symbol;
    symbol.LCo.emplace_back(TPoint{1000, 1000}, TPoint{3000, 1000});
    TBroche pin;
    pin.Pos = {1000, 4000};
    pin.Long = 500;
    symbol.LBr.push_back(pin);
    symbol.LTe.emplace_back(0, TPoint{1000, 7000}, "Texte", "Texte", 0, TPolice());
    return symbol;
}

QImage paintedSymbol(const TSymbole& symbol, const PaintOptions& options)
{
    return painted({400, 400}, {0.05}, options, [&](const PaintContext& context) {
        paint(context, symbol, Pass::Graphics, {});
    });
}

TEST(LiftedParts, ASymbolLeavesOutThePartsThatAToolDrags)
{
    const TSymbole symbol = threeParts();
    const QImage whole = paintedSymbol(symbol, editorView());
    for (const TVisible* lifted :
         std::initializer_list<const TVisible*>{&symbol.LCo[0], &symbol.LBr[0], &symbol.LTe[0]}) {
        PaintOptions options = editorView();
        options.leftOut = {lifted};
        const QImage without = paintedSymbol(symbol, options);
        EXPECT_FALSE(inkBox(without).isEmpty());
        EXPECT_NE(without, whole);
    }
    // With all three gone the picture must be blank, which shows that nothing else of the symbol
    // leaves ink.
    PaintOptions none = editorView();
    none.leftOut = {&symbol.LCo[0], &symbol.LBr[0], &symbol.LTe[0]};
    EXPECT_TRUE(inkBox(paintedSymbol(symbol, none)).isEmpty());
}

} // namespace
} // namespace quimbel
