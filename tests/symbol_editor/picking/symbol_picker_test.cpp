/*
 * Checks which object of a symbol lies under the pointer, and by which part it is held. Each test
 * opens a symbol in the editor window, turns a model point into a pointer event through the
 * viewport, and asks a new SymbolPicker for one kind of object. Coordinates are hundredths of a
 * millimetre. Expected places of texts come from the painter's own layout functions, so they
 * follow the fonts in use rather than fixed numbers.
 */
#include "core/editor/picking/symbol_picker.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/symbol/pin_painter.h"
#include "core/render/symbol/symbol_painter.h"
#include "support/symbol_editor/plenor_test.h"

namespace quimbel::plenor {

using SymbolPicking = PlenorTest;

namespace {

// The order of insertion matters, since the tests name the outlines by index and a tie goes to the
// later one: from Y 4900 both 5000 (index 2) and 4800 (index 3) are 100 away.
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
        // The picker takes the place on screen and in the model. Both come from the same point,
        // and the conversion is made at each call, so it follows a zoom changed in between.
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
    // The corners are numbered from 0, and side n starts at corner n. Side 3 therefore runs from
    // (0, 2000) back to (0, 0).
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
    // The corner (2000, 2000) is about 28 units away, well within the snap of 100, and wins over
    // the two sides that meet there.
    EXPECT_EQ(at({2020, 2020}).ZoneSousPoint(snap).part, TPositionSD::pBout1);
    EXPECT_EQ(at({2020, 2020}).ZoneSousPoint(snap).index, 2);
    // Exactly 100 below the side from corner 2 to corner 3, so a distance equal to the snap still
    // counts.
    EXPECT_EQ(at({1000, 2100}).ZoneSousPoint(snap).part, TPositionSD::pEntre);
    EXPECT_EQ(at({1000, 2100}).ZoneSousPoint(snap).index, 2);
    // The point is 150 from this side, more than the snap, and index 3 is still expected. Only the
    // index is checked here, not the part.
    EXPECT_EQ(at({150, 1000}).ZoneSousPoint(snap).index, 3); // The side that closes it.
    // 1000 from every side, so only the inside is left to hit.
    EXPECT_EQ(at({1000, 1000}).ZoneSousPoint(snap).part, TPositionSD::pDZone);
    EXPECT_FALSE(at({3000, 1000}).ZoneSousPoint(snap));

    EXPECT_TRUE(at({5020, 0}).BrocheSousPoint(snap, false));
    // The pin runs from (5000, 0) towards larger Y for 800 units, so (5000, 400) is on its line
    // but far from its point. The last argument decides whether the line counts.
    EXPECT_FALSE(at({5000, 400}).BrocheSousPoint(snap, false));
    EXPECT_TRUE(at({5000, 400}).BrocheSousPoint(snap, true));
}

namespace {

// Name, number, slanted text, fields and image lie far apart, so a hit on one cannot come from a
// neighbour. The two fields share one place on purpose.
TSymbole textsAndImage()
{
    TSymbole symbol;
    TBroche pin;
    pin.Pos = {1000, 0};
    pin.Nom = QStringLiteral("CLK");
    pin.PosNom = {1000, 3000};
    pin.Num = QStringLiteral("12");
    pin.PosNum = {1000, 6000};
    symbol.LBr.push_back(pin);
    // Pin names and numbers are found only while they are shown, so both are switched on.
    symbol.Divers.AfficherNomBroche = true;
    symbol.Divers.AfficherNumeroBroche = true;

    TTexte slanted;
    slanted.Text[0] = QStringLiteral("Un texte assez long");
    slanted.Pos = {8000, 8000};
    slanted.Police.Angle = 45;
    symbol.LTe.push_back(slanted);

    for (const int field : {3, 2}) { // Overlapping: the lower number is tried first.
        symbol.Champ[field].Text = QStringLiteral("CHAMP");
        symbol.Champ[field].Pos = {20000, 0};
        symbol.Champ[field].Visible = true;
    }
    symbol.ImageSVG.Present = true;
    symbol.ImageSVG.SVG = QStringLiteral("<svg/>");
    symbol.ImageSVG.Pos = {0, 20000};
    symbol.ImageSVG.L = 4000;
    symbol.ImageSVG.H = 2000;
    return symbol;
}

/// Where the text's frame lies, well inside it.
TPoint middleOf(const PlacedText& text)
{
    // The box around a turned rectangle has the same centre as the rectangle, so this holds for
    // slanted texts too.
    const QPointF centre = text.corners().boundingRect().center();
    return {int(centre.x()), int(centre.y())};
}

} // namespace

TEST_F(SymbolPicking, ACurveByItsEndsItsControlPointsThenItsLine)
{
    TSymbole symbol;
    TCourbe curve({0, 0}, {3000, 0});
    // With these control points the curve's middle is at X (0 + 3 * 1000 + 3 * 2000 + 3000) / 8 =
    // 1500 and Y (3 * 1000 + 3 * 1000) / 8 = 750. The point tried at Y 300 is 450 from it.
    curve.Pc1 = {1000, 1000};
    curve.Pc2 = {2000, 1000};
    symbol.LCb.push_back(curve);
    open(symbol);
    const auto partAt = [this](TPoint point) {
        const Hit<TCourbe> hit =
            SymbolPicker(
                window(),
                PointerEvent::at(window().viewport().ModeleVersEcran(point), window().viewport()),
                point)
                .CourbeSousPoint(100);
        // A miss becomes pNul, so that hits and misses compare as one value.
        return hit ? hit.part : TPositionSD::pNul;
    };
    EXPECT_EQ(partAt({20, 0}), TPositionSD::BzA1);
    EXPECT_EQ(partAt({3000, 30}), TPositionSD::BzA2);
    EXPECT_EQ(partAt({1000, 990}), TPositionSD::BzPc1);
    EXPECT_EQ(partAt({2010, 1000}), TPositionSD::BzPc2);
    EXPECT_EQ(partAt({1500, 750}), TPositionSD::BzCbe); // Its middle.
    EXPECT_EQ(partAt({1500, 300}), TPositionSD::pNul);
}

TEST_F(SymbolPicking, NamesNumbersTextsFieldsAndTheImageWhereTheyAreShown)
{
    open(textsAndImage());
    const auto at = [this](TPoint point) {
        return SymbolPicker(
            window(),
            PointerEvent::at(window().viewport().ModeleVersEcran(point), window().viewport()),
            point);
    };
    const TSymbole& symbol = window().symbol();
    // The window's own paint options give the same text layout as the one the picker works with.
    const PaintOptions paint = window().paintOptions();
    const TPoint name = middleOf(placedName(paint, symbol.LBr[0]));
    const TPoint number = middleOf(placedNumber(paint, symbol.LBr[0]));
    EXPECT_TRUE(at(name).NomBrocheSousPoint());
    EXPECT_FALSE(at(name).NumeroBrocheSousPoint());
    EXPECT_TRUE(at(number).NumeroBrocheSousPoint());
    EXPECT_FALSE(at({1000, 0}).NomBrocheSousPoint());

    // A slanted text only inside its slanted frame, not in the upright box around it.
    const PlacedText slanted = placedText(paint, symbol.LTe[0]);
    const QRectF upright = slanted.corners().boundingRect();
    // A corner of the upright box, 20 units in, stays outside text slanted by 45 degrees. The
    // assertion below makes sure of it before the picker is asked.
    const TPoint outsideFrame{int(upright.left() + 20), int(upright.top() + 20)};
    ASSERT_FALSE(slanted.contains(outsideFrame));
    EXPECT_EQ(at(middleOf(slanted)).TexteSousPoint().index, 0);
    EXPECT_FALSE(at(outsideFrame).TexteSousPoint());

    const TPoint field = middleOf(placedField(paint, symbol, 2));
    EXPECT_EQ(at(field).ChampSousPoint(), 2);
    EXPECT_FALSE(at({20000, 5000}).ChampSousPoint());

    constexpr double snap = 100;
    // The image covers X 0 to 4000 and Y 20000 to 22000. The points tried are near its first
    // corner, 20 inside its top edge, at its centre, and 1000 below it.
    EXPECT_EQ(at({10, 20010}).ImageSVGSousPoint(snap), TPositionSD::angle1);
    const std::optional<TPositionSD> side = at({2000, 20020}).ImageSVGSousPoint(snap);
    ASSERT_TRUE(side);
    // Which side it is stays open; it only must not be taken for the inside.
    EXPECT_NE(*side, TPositionSD::pDZone);
    EXPECT_EQ(at({2000, 21000}).ImageSVGSousPoint(snap), TPositionSD::pDZone);
    EXPECT_FALSE(at({2000, 23000}).ImageSVGSousPoint(snap));
}

TEST_F(SymbolPicking, HiddenPinNamesAndALaterEditAreSeen)
{
    open(textsAndImage());
    const PaintOptions paint = window().paintOptions();
    // The place is worked out once, before the edits, so later calls ask about the spot where the
    // name used to be.
    const TPoint name = middleOf(placedName(paint, window().symbol().LBr[0]));
    const auto pickName = [&] {
        return bool(SymbolPicker(window(),
                                 PointerEvent::at(window().viewport().ModeleVersEcran(name),
                                                  window().viewport()),
                                 name)
                        .NomBrocheSousPoint());
    };
    ASSERT_TRUE(pickName());
    {
        // Each edit has its own block, so that it is committed and destroyed before the picker is
        // asked again.
        SymbolEdit edit(window(), QStringLiteral("Déplacer"));
        edit.change(window().symbol().LBr[0]).PosNom = {1000, 12000};
        edit.commit();
    }
    EXPECT_FALSE(pickName()); // The name's box is laid out anew after the edit.
    {
        SymbolEdit edit(window(), QStringLiteral("Masquer"));
        edit.change(window().symbol()).Divers.AfficherNomBroche = false;
        edit.commit();
    }
    EXPECT_FALSE(pickName());
}

} // namespace quimbel::plenor
