#include "core/editor/picking/symbol_picker.h"
#include "support/symbol_editor/plenor_test.h"

namespace quimbel::plenor {

using SymbolPicking = PlenorTest;

namespace {

TSymbole crossingOutlines()
{
    TSymbole symbol;
    symbol.LCo.emplace_back(TPoint{0, 1100}, TPoint{4000, 1100}); // 1 mm from (2000, 1000)...
    symbol.LCo.emplace_back(TPoint{0, 850}, TPoint{4000, 850});   // ...and 1.5 mm.
    symbol.LCo.emplace_back(TPoint{0, 5000}, TPoint{4000, 5000});
    symbol.LCo.emplace_back(TPoint{0, 4800}, TPoint{4000, 4800}); // As near as the one before.
    return symbol;
}

} // namespace

TEST_F(SymbolPicking, TheNearestOutlineWithinTwoMillimetresAndTheLaterOneAmongEquals)
{
    open(crossingOutlines());
    const auto pick = [this](TPoint point) {
        const PointerEvent event =
            PointerEvent::at(window().viewport().ModeleVersEcran(point), window().viewport());
        return SymbolPicker(window(), event, point).ContourSousPoint();
    };
    EXPECT_EQ(pick({2000, 1000}).index, 0);
    EXPECT_EQ(pick({2000, 4900}).index, 3);
    EXPECT_FALSE(pick({2000, 3000})); // 3 mm from the nearest, at any zoom.
    window().ChangerZoom(50, false);
    EXPECT_FALSE(pick({2000, 3000}));
    EXPECT_EQ(pick({0, 1100}).part, TPositionSD::pBout1);
}

TEST_F(SymbolPicking, AClosedOutlineByCornerSideOrInsideAndAPinByItsPointOrLine)
{
    TSymbole symbol;
    TZoneDessin zone;
    zone.LPt = {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
    symbol.LZo.push_back(zone);
    TBroche pin;
    pin.Pos = {5000, 0};
    pin.Sens = TSens::haut;
    pin.Long = 800;
    symbol.LBr.push_back(pin);
    open(symbol);
    const auto at = [this](TPoint point) {
        return SymbolPicker(
            window(),
            PointerEvent::at(window().viewport().ModeleVersEcran(point), window().viewport()),
            point);
    };
    constexpr double snap = 100;
    EXPECT_EQ(at({2020, 2020}).ZoneSousPoint(snap).part, TPositionSD::pBout1);
    EXPECT_EQ(at({2020, 2020}).ZoneSousPoint(snap).index, 2);
    EXPECT_EQ(at({1000, 2100}).ZoneSousPoint(snap).part, TPositionSD::pEntre);
    EXPECT_EQ(at({1000, 2100}).ZoneSousPoint(snap).index, 2);
    EXPECT_EQ(at({150, 1000}).ZoneSousPoint(snap).index, 3); // The side that closes it.
    EXPECT_EQ(at({1000, 1000}).ZoneSousPoint(snap).part, TPositionSD::pDZone);
    EXPECT_FALSE(at({3000, 1000}).ZoneSousPoint(snap));

    EXPECT_TRUE(at({5020, 0}).BrocheSousPoint(snap, false));
    EXPECT_FALSE(at({5000, 400}).BrocheSousPoint(snap, false));
    EXPECT_TRUE(at({5000, 400}).BrocheSousPoint(snap, true));
}

} // namespace quimbel::plenor
