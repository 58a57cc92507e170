/*
 * Paints rails and ducts into a recorder and checks the shapes and labels that come out, so no
 * pixels are compared. One template builds either object with the same measures, and the two
 * painting helpers run the matching painter at a given folio scale and hand back what it drew. The
 * recording view maps one to one, so an expected coordinate is the object's origin plus a measure,
 * multiplied by the scale wherever the painter scales it.
 */
#include "core/model/cabinet/duct.h"
#include "core/model/cabinet/rail.h"
#include "core/render/cabinet/cabinet_inks.h"
#include "core/render/cabinet/duct_painter.h"
#include "core/render/cabinet/rail_painter.h"
#include "recorded_shapes.h"

#include <gmock/gmock.h>

namespace quimbel {
namespace {

using Kind = RecordedShape::Kind;

constexpr TColor ownLine = TColor::rgb(10, 20, 30);
constexpr TColor ownFill = TColor::rgb(200, 210, 220);

template <typename Object>
Object placed(TOrientationHV orientation)
{
    Object object(0);
    object.Origine = {1000, 2000};
    object.Orientation = orientation;
    // The first measure, Hauteur, lies across the object and the second along it. Level at scale
    // 0.5, they give a body 10000 × 0.5 = 5000 wide and 3500 × 0.5 = 1750 high.
    object.Dim = {3500, 10000, 750};
    object.Style.ColorT = ownLine;
    object.Style.ColorInt = ownFill;
    object.Style.Width = 40;
    // The label's anchor is a position of its own, not an offset from the origin, so a test can
    // tell whether scaling the body moves it.
    object.Champ = {"R1", {1000, 1500}, true, TPolice{.Haut = 350}, alignLeft};
    return object;
}

TRail railOf(TTypeRail kind, TOrientationHV orientation = TOrientationHV::Hori)
{
    TRail rail = placed<TRail>(orientation);
    rail.TypeRail = kind;
    return rail;
}

ShapeRecorder painted(const TRail& rail, double scale, RailAxis axis = RailAxis::Hidden)
{
    return recorded(atScale(scale),
                    [&](const PaintContext& context) { DessinerRail(context, rail, axis); });
}

ShapeRecorder painted(const TGoulotte& duct, double scale, PaintOptions options = {})
{
    // The scale argument replaces any folioScale that the caller put in the options; other
    // settings, such as the colour mode, go through as given.
    options.folioScale = scale;
    return recorded(options, [&](const PaintContext& context) { DessinerGoulotte(context, duct); });
}

// Keeps the end points in the order drawn, and comparing two QLineF values depends on that
// direction.
std::vector<QLineF> linesOf(const ShapeRecorder& shapes)
{
    std::vector<QLineF> lines;
    for (const RecordedShape& line : shapes.of(Kind::Line))
        lines.emplace_back(line.points[0], line.points[1]);
    return lines;
}

TEST(Rail, MetalRailsHaveProfileLinesAtAnUnscaledInset)
{
    // At a fifth, the body is 2000 long and 700 high; the lines stay 400 inside each long edge.
    const auto level = painted(railOf(TTypeRail::trInoxBlanc), 0.2);
    const auto bodies = level.of(Kind::Outline);
    ASSERT_EQ(bodies.size(), 1U);
    EXPECT_EQ(bodies[0].box(), QRectF(1000, 2000, 2000, 700));
    EXPECT_EQ(bodies[0].color, whiteSteelRail.toQColor());
    EXPECT_EQ(bodies[0].width, 8);
    // The second line is measured from the far edge, 2000 + 700 - 400 = 2300, so at this small
    // scale it lies before the first one at 2400. The matcher ignores which line is drawn first.
    EXPECT_THAT(linesOf(level), testing::UnorderedElementsAre(QLineF(1000, 2400, 3000, 2400),
                                                              QLineF(1000, 2300, 3000, 2300)));
    EXPECT_EQ(level.of(Kind::Line)[0].color, ownLine.toQColor());

    const auto upright = painted(railOf(TTypeRail::trInoxJaune, TOrientationHV::Verti), 1);
    EXPECT_EQ(upright.of(Kind::Outline)[0].box(), QRectF(1000, 2000, 3500, 10000));
    EXPECT_EQ(upright.of(Kind::Outline)[0].color, yellowSteelRail.toQColor());
    // Upright, the inset is taken along x: 1000 + 400 = 1400 and 1000 + 3500 - 400 = 4100.
    EXPECT_THAT(linesOf(upright), testing::UnorderedElementsAre(QLineF(1400, 2000, 1400, 12000),
                                                                QLineF(4100, 2000, 4100, 12000)));
}

TEST(Rail, APlainRailHasItsOwnColoursAndAnAxisWhenAsked)
{
    const TRail rail = railOf(TTypeRail::trSimple);
    const auto plain = painted(rail, 0.5);
    EXPECT_EQ(plain.of(Kind::Outline)[0].color, ownLine.toQColor());
    EXPECT_TRUE(plain.of(Kind::Line).empty());

    const auto withAxis = painted(rail, 0.5, RailAxis::Shown);
    const auto axis = withAxis.of(Kind::Line);
    ASSERT_EQ(axis.size(), 1U);
    // The axis halves the scaled body, 2000 + 3500 × 0.5 / 2 = 2875, and runs its scaled length,
    // from 1000 to 1000 + 5000 = 6000.
    EXPECT_EQ(QLineF(axis[0].points[0], axis[0].points[1]), QLineF(1000, 2875, 6000, 2875));
    EXPECT_EQ(axis[0].style, TStyloStyle::pDashDot);

    const auto upright =
        painted(railOf(TTypeRail::trInoxBlanc, TOrientationHV::Verti), 1, RailAxis::Shown);
    // Contains leaves room for the profile lines of a metal rail; the axis is the one at 1000 +
    // 3500 / 2 = 2750.
    EXPECT_THAT(linesOf(upright), testing::Contains(QLineF(2750, 2000, 2750, 12000)));
}

TEST(RailAndDuct, NeitherLevelNorUprightShowsOnlyTheLabel)
{
    const auto rail = painted(railOf(TTypeRail::trInoxBlanc, TOrientationHV::niHniV), 1);
    EXPECT_TRUE(rail.shapes.empty());
    ASSERT_EQ(rail.texts.size(), 1U);
    EXPECT_EQ(rail.texts[0].text.text, "R1");

    const auto duct = painted(placed<TGoulotte>(TOrientationHV::niHniV), 1);
    EXPECT_TRUE(duct.shapes.empty());
    EXPECT_EQ(duct.texts.size(), 1U);
}

TEST(RailAndDuct, LabelsKeepTheirHeightAtEveryScale)
{
    // A label that followed the folio scale would be 35 high at 0.1 instead of 350.
    for (const double scale : {1.0, 0.5, 0.1}) {
        const auto rail = painted(railOf(TTypeRail::trSimple), scale);
        ASSERT_EQ(rail.texts.size(), 1U);
        EXPECT_EQ(rail.texts[0].text.height(), 350) << scale;
        EXPECT_EQ(rail.texts[0].text.anchor, QPointF(1000, 1500)) << scale;
    }
    TRail hidden = railOf(TTypeRail::trSimple);
    hidden.Champ.Visible = false;
    EXPECT_TRUE(painted(hidden, 1).texts.empty());
}

TEST(Duct, EachKindsOutlines)
{
    struct Case {
        TTypeGoulotte kind;
        std::vector<TColor> outlines; ///< In the order drawn.
        double width;
    };
    // At half scale: a plain duct's pen is its own 40, a branded one's 10.
    for (const Case& expected :
         {Case{TTypeGoulotte::tgSimple, {ownLine}, 20},
          Case{TTypeGoulotte::tgLina25BB, {blueGreyDuct, ductBand, ductBand, ownLine}, 5},
          Case{TTypeGoulotte::tgLina25GB, {greyDuct, ductBand, ductBand, ownLine}, 5}}) {
        TGoulotte duct = placed<TGoulotte>(TOrientationHV::Hori);
        duct.Dim.Hauteur = 6000;
        duct.TypeGoulotte = expected.kind;
        const auto outlines = painted(duct, 0.5).of(Kind::Outline);
        // A wrong count has to end the test here, because the loop looks up the expected colour by
        // the position of each drawn outline.
        ASSERT_EQ(outlines.size(), expected.outlines.size()) << int(expected.kind);
        for (size_t index = 0; index < outlines.size(); ++index) {
            EXPECT_EQ(outlines[index].color, expected.outlines[index].toQColor()) << index;
            EXPECT_EQ(outlines[index].width, expected.width);
        }
        // First and last outline both cover the whole body: a branded duct starts with its own
        // kind's colour, then has two bands, and ends with the object's line colour over them.
        EXPECT_EQ(outlines.front().box(), QRectF(1000, 2000, 5000, 3000));
        EXPECT_EQ(outlines.back().box(), QRectF(1000, 2000, 5000, 3000));
    }
}

TEST(Duct, BrandedBandsLieAtScaledInsets)
{
    TGoulotte level = placed<TGoulotte>(TOrientationHV::Hori);
    level.Dim.Hauteur = 6000;
    level.TypeGoulotte = TTypeGoulotte::tgLina25BB;
    const auto across = painted(level, 0.5).of(Kind::Outline);
    ASSERT_EQ(across.size(), 4U);
    // Insets of 100 to 400 are halved here: 2000 + 50 to 2000 + 200 at one edge, and 5000 - 200 to
    // 5000 - 50 at the other.
    EXPECT_EQ(across[1].box(), QRectF(QPointF(1000, 2050), QPointF(6000, 2200)));
    EXPECT_EQ(across[2].box(), QRectF(QPointF(1000, 4800), QPointF(6000, 4950)));

    TGoulotte upright = level;
    upright.Orientation = TOrientationHV::Verti;
    const auto along = painted(upright, 1).of(Kind::Outline);
    ASSERT_EQ(along.size(), 4U);
    // At full scale the same insets run along x: 1000 + 100 to 1000 + 400, then 7000 - 400 to 7000
    // - 100.
    EXPECT_EQ(along[1].box(), QRectF(QPointF(1100, 2000), QPointF(1400, 12000)));
    EXPECT_EQ(along[2].box(), QRectF(QPointF(6600, 2000), QPointF(6900, 12000)));
}

TEST(Duct, BandsStayWhiteInGreyLevels)
{
    TGoulotte duct = placed<TGoulotte>(TOrientationHV::Hori);
    duct.TypeGoulotte = TTypeGoulotte::tgLina25BB;
    PaintOptions grey;
    // In this mode the body's outline turns black, and a band that followed it could no longer be
    // told from it.
    grey.settings.ModeCouleur = TNiveauGris::ngNB;
    const auto outlines = painted(duct, 1, grey).of(Kind::Outline);
    ASSERT_EQ(outlines.size(), 4U);
    EXPECT_EQ(outlines[0].color, QColor(Qt::black));
    EXPECT_EQ(outlines[1].color, QColor(Qt::white));
}

} // namespace
} // namespace quimbel
