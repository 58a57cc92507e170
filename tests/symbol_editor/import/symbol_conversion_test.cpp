/*
 * Converts small drawings built in memory into symbols and compares the lines, arcs, zones, texts
 * and report with exact numbers. A test hands its shapes to convert, with the settings it changes,
 * and gets symbol and report back together. Unless a test sets F, one drawing unit becomes 100
 * symbol units, 800 is added on both axes and Y is negated, so (0, 10) lands on (800, -1800). Only
 * the first test goes on to finishImportedSymbol; the others see the negative Y values that
 * conversion leaves.
 */
#include "core/foundation/error.h"
#include "symbol_editor/import/symbol_conversion.h"
#include "symbol_editor/import/symbol_finishing.h"

#include <gmock/gmock.h>

#include <QtMath>

#include <cmath>

namespace quimbel::plenor {
namespace {

cad::Entity on(const QString& layer, cad::Shape shape)
{
    cad::Entity entity{std::move(shape)};
    entity.layer = layer;
    return entity;
}

struct Converted {
    TSymbole symbol;
    ConversionReport report;
};

Converted convert(std::vector<cad::Entity> entities, const CadImportSettings& settings = {})
{
    cad::Drawing drawing;
    drawing.model() = std::move(entities);
    Converted converted;
    // convertEntities fills the symbol through its last argument and returns only the report, so
    // both are gathered here. The drawing is moved in, as nothing needs it afterwards.
    converted.report =
        convertEntities(WalkedDrawing(std::move(drawing)), settings, converted.symbol);
    return converted;
}

/// Where an arc of the symbol passes at that angle; Y grows downwards.
QPointF pointAt(const TArc& arc, int degrees)
{
    const double radians = qDegreesToRadians(double(degrees));
    // Subtracting the sine puts 90 degrees above the centre, where Y is smaller.
    return {arc.Pos.X + arc.Rayon * std::cos(radians), arc.Pos.Y - arc.Rayon * std::sin(radians)};
}

cad::Polyline polylineOf(std::vector<cad::Vertex> vertices, bool closed = false, double width = 0)
{
    return {std::move(vertices), closed, width};
}

} // namespace

TEST(SymbolConversion, ALineAtDrawingFactor100StartsAtTheOffsetAndFinishesAt800)
{
    Converted line = convert({{cad::Line{{0, 0}, {10, 0}}}});
    ASSERT_EQ(line.symbol.LCo.size(), 1u);
    EXPECT_EQ(line.symbol.LCo[0].A1, (TPoint{800, -800}));
    EXPECT_EQ(line.symbol.LCo[0].A2, (TPoint{1800, -800}));
    EXPECT_EQ(line.symbol.LCo[0].Width, 20) << "a weight of 0 draws the thinnest line";

    // Finishing edits the symbol in place: the line at Y -800 ends up at 800, the origin falls on
    // its middle, (800 + 1800) / 2 = 1300, and field 1 lands 600 to the right of its right end.
    finishImportedSymbol(line.symbol, {});
    EXPECT_EQ(line.symbol.CalculerTaille(false).Min(), (TPoint{800, 800}));
    EXPECT_EQ(line.symbol.Origine, (TPoint{1300, 800}));
    EXPECT_EQ(line.symbol.Champ[1].Pos, (TPoint{2400, 800}));
}

TEST(SymbolConversion, PointsRoundHalvesToTheEvenNeighbour)
{
    // At F = 1 the halves survive until rounding: 0.5 goes to 0, 1.5 and 2.5 both go to 2, and
    // -0.5 goes to 0. Rounding halves away from zero would give 801 and 803 for the X values.
    const Converted line = convert({{cad::Line{{0.5, 1.5}, {2.5, -0.5}}}}, {.F = 1});
    ASSERT_EQ(line.symbol.LCo.size(), 1u);
    EXPECT_EQ(line.symbol.LCo[0].A1, (TPoint{800, -802}));
    EXPECT_EQ(line.symbol.LCo[0].A2, (TPoint{802, -800}));
}

TEST(SymbolConversion, ABulgeOfTanTwentyTwoAndAHalfDegreesIsAQuarterArcThroughBothVertices)
{
    // A bulge is the tangent of a quarter of the arc's angle, here 90 / 4 = 22.5 degrees. The
    // chord of 10 gives a radius of 5 / sin 45 = 7.07, stored as 707, about the drawing point (5,
    // 5).
    const double bulge = std::tan(qDegreesToRadians(22.5));
    const Converted side = convert({{polylineOf({{{0, 0}, bulge}, {{10, 0}}})}});
    ASSERT_EQ(side.symbol.LAr.size(), 1u);
    ASSERT_TRUE(side.symbol.LCo.empty());
    const TArc& arc = side.symbol.LAr[0];
    EXPECT_EQ(arc.Pos, (TPoint{1300, -1300}));
    EXPECT_EQ(arc.Rayon, 707);
    EXPECT_EQ(arc.AngleCanvas(), 90);
    for (const auto& [degrees, vertex] :
         {std::pair{arc.Debut, QPointF(800, -800)}, {arc.Fin, QPointF(1800, -800)}}) {
        // The arc holds whole degrees, 225 and 315 here, and a rounded radius, hence the tolerance
        // of 1 unit.
        EXPECT_NEAR(pointAt(arc, degrees).x(), vertex.x(), 1) << degrees;
        EXPECT_NEAR(pointAt(arc, degrees).y(), vertex.y(), 1) << degrees;
    }
}

TEST(SymbolConversion, PolylinesGiveCirclesOutlinesAndAStraightClosingSide)
{
    // Two half circles, each a bulge of 1 over the same chord, merge into one full arc although
    // the polyline is not marked closed.
    const Converted circle = convert({{polylineOf({{{0, 0}, 1}, {{10, 0}, 1}})}});
    ASSERT_EQ(circle.symbol.LAr.size(), 1u);
    EXPECT_EQ(circle.symbol.LAr[0].Pos, (TPoint{1300, -800}));
    EXPECT_EQ(circle.symbol.LAr[0].Rayon, 500);
    EXPECT_EQ(circle.symbol.LAr[0].AngleCanvas(), 360);

    const Converted triangle =
        convert({{polylineOf({{{0, 0}}, {{10, 0}}, {{0, 10}}}, true, 0.35)}});
    ASSERT_EQ(triangle.symbol.LCo.size(), 3u);
    // The third line runs from the last vertex back to the first; it exists because the polyline
    // is marked closed.
    EXPECT_EQ(triangle.symbol.LCo[2].A1, (TPoint{800, -1800}));
    EXPECT_EQ(triangle.symbol.LCo[2].A2, (TPoint{800, -800}));
    EXPECT_EQ(triangle.symbol.LCo[0].Width, 35) << "the width is in drawing units";
}

TEST(SymbolConversion, ClosedOutlinesHoldTwoTo199Vertices)
{
    // No vertex is repeated, so the number of sides is exactly the number of vertices the limit is
    // tested on.
    const auto polygonOf = [](int sides) {
        std::vector<cad::Vertex> loop;
        for (int side = 0; side < sides; ++side) {
            const double angle = 2 * M_PI * side / sides;
            loop.push_back({{10 * std::cos(angle), 10 * std::sin(angle)}});
        }
        return cad::Hatch{{loop}};
    };
    EXPECT_EQ(convert({{polygonOf(199)}}).symbol.LZo.size(), 1u);
    EXPECT_EQ(convert({{polygonOf(200)}}).symbol.LZo.size(), 0u);
    // Without zones the same outline is kept as one line per side.
    const Converted sides = convert({{polygonOf(4)}}, {.noZones = true});
    EXPECT_TRUE(sides.symbol.LZo.empty());
    EXPECT_EQ(sides.symbol.LCo.size(), 4u);

    const Converted solid = convert({{cad::Solid{QPolygonF{{0, 0}, {10, 0}, {10, 10}, {10, 10}}}}});
    ASSERT_EQ(solid.symbol.LZo.size(), 1u);
    EXPECT_EQ(solid.symbol.LZo[0].LPt.size(), 3u) << "a repeated corner is one vertex";
}

TEST(SymbolConversion, OnlyTheChosenLayersComeInUnlessLayerZeroIsTheOnlyChoice)
{
    const auto lines = [] {
        // The first line has no layer name and counts as layer "0": it joins A when both are
        // chosen. "0" chosen alone lets all three lines in.
        return std::vector<cad::Entity>{on({}, cad::Line{{0, 0}, {10, 0}}),
                                        on("A", cad::Line{{0, 10}, {10, 10}}),
                                        on("B", cad::Line{{0, 20}, {10, 20}})};
    };
    EXPECT_EQ(convert(lines(), {.layers = ImportedLayers({"A"})}).symbol.LCo.size(), 1u);
    EXPECT_EQ(convert(lines(), {.layers = ImportedLayers({"A", "0"})}).symbol.LCo.size(), 2u);
    EXPECT_EQ(convert(lines(), {.layers = ImportedLayers({"0"})}).symbol.LCo.size(), 3u);
}

TEST(SymbolConversion, LimitsDropShortLinesAndNarrowArcs)
{
    // The limit itself is dropped: length 1 goes, 1.01 stays and ends at 800 + 101 = 901.
    const Converted lines =
        convert({{cad::Line{{0, 0}, {1, 0}}}, {cad::Line{{0, 0}, {1.01, 0}}}}, {.shortestLine = 1});
    ASSERT_EQ(lines.symbol.LCo.size(), 1u);
    EXPECT_EQ(lines.symbol.LCo[0].A2.X, 901);

    // Here the limit itself is kept: 3 degrees goes, exactly 5 stays.
    const Converted arcs = convert({{cad::Arc{{0, 0}, 5, 0, 3}}, {cad::Arc{{0, 0}, 5, 0, 5}}},
                                   {.smallestArcAngle = 5});
    ASSERT_EQ(arcs.symbol.LAr.size(), 1u);
    EXPECT_EQ(arcs.symbol.LAr[0].Fin, 5);
}

TEST(SymbolConversion, KindsThatASymbolCannotHoldAreCountedInTheirOrder)
{
    const Converted converted = convert({{cad::Other{"POINT"}},
                                         {cad::Other{"POINT"}},
                                         {cad::MText{}},
                                         {cad::Hatch{{}, "ANSI31", {cad::HatchLine{}}}}});
    EXPECT_EQ(converted.report.ignored.total(), 4);
    EXPECT_EQ(converted.report.ignored.listText(), "Point: 2\rTexte (MText): 1\rHachure: 1\r");
}

TEST(SymbolConversion, ReservedCharactersOfTextsAreReplacedAndReported)
{
    cad::Text text;
    text.text = QString("A") + QChar(0xB7) + "B" + QChar(0xA4) + "C";
    text.height = 2.5;
    const Converted converted = convert({{text}});
    ASSERT_EQ(converted.symbol.LTe.size(), 1u);
    EXPECT_EQ(converted.symbol.LTe[0].Text[0], "A B C");
    // The report holds the text as the drawing had it, not the repaired one.
    EXPECT_EQ(converted.report.repairedTexts, QStringList{text.text});
    EXPECT_EQ(converted.symbol.LTe[0].Police.Haut, 125) << "2.5 at the text factor 50";
}

TEST(SymbolConversion, ACoordinateBeyondASymbolRefusesTheDrawing)
{
    // At factor 100, 1e12 becomes 1e14, and a radius of 1e7 at 5000 becomes 5e10, both far past a
    // 32-bit integer. The 1e6 below becomes 1e8 and is accepted.
    EXPECT_THROW(convert({{cad::Line{{0, 0}, {1e12, 0}}}}), Error);
    EXPECT_THROW(convert({{cad::Circle{{0, 0}, 1e7}}}, {.F = 5000}), Error);
    EXPECT_NO_THROW(convert({{cad::Line{{0, 0}, {1e6, 0}}}}));
}

} // namespace quimbel::plenor
