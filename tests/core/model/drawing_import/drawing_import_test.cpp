/*
 * Converts small drawings built in memory and checks the shapes and counts that come out, without
 * reading a file. Helpers wrap shapes as entities, drawingOf() puts them in the model layout, and
 * import() runs a DrawingImporter over layout 0 into folio 0 of a new schematic. The schematic,
 * the report and the harvested texts return together, so a test can compare what was drawn with
 * what was counted. Expected points follow from the scale in the settings and from a Y axis that
 * changes sign.
 */
#include "core/formats/cad/drawing.h"
#include "core/model/drawing_import/drawing_importer.h"
#include "core/model/schematic/schematic.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

cad::Entity on(cad::Shape shape, const QString& layer = {})
{
    cad::Entity entity{std::move(shape)};
    entity.layer = layer;
    return entity;
}

cad::Entity weighted(cad::Shape shape, double weight)
{
    cad::Entity entity{std::move(shape)};
    entity.lineWeight = weight;
    return entity;
}

// The importer writes into the schematic by reference, so this struct owns it and outlives the
// importer inside import().
struct Imported {
    TSchema schematic;
    ImportReport report;
    TextHarvest texts;
};

// The harvest is handed over before the layout is converted. Both calls are made on the same
// importer, and the report covers layout 0 alone.
Imported import(const cad::Drawing& drawing, const DrawingImportSettings& settings = {})
{
    Imported result;
    DrawingImporter importer(drawing, settings, result.schematic, 0);
    importer.harvestTexts(result.texts, "/plans/plan.dxf");
    result.report = importer.importLayout(0);
    return result;
}

cad::Drawing drawingOf(std::vector<cad::Entity> entities)
{
    cad::Drawing drawing;
    drawing.model() = std::move(entities);
    return drawing;
}

// Coordinates are multiplied by 100, so 10 becomes 1000; CoefT is the separate factor for texts.
// Tests that don't check positions mostly keep the default settings.
DrawingImportSettings inMillimetres()
{
    DrawingImportSettings settings;
    settings.CoefD = 100;
    settings.CoefT = 50;
    return settings;
}

// The polyline is open unless asked otherwise, and a vertex given without a bulge starts a
// straight side.
cad::Polyline polyline(std::vector<cad::Vertex> vertices, bool closed = false)
{
    return {std::move(vertices), closed};
}

TEST(DrawingImport, PointsScaleAndTurnTheYAxisDown)
{
    const Imported imported = import(drawingOf({on(cad::Line{{0, 0}, {10, 20}})}), inMillimetres());
    ASSERT_EQ(imported.schematic.ListDst.size(), 1);
    const TDessinDsT& line = imported.schematic.ListDst[0];
    EXPECT_EQ(line.Tipe, TDessinSansTexte::dst_lign);
    EXPECT_EQ(line.A1, (TPoint{0, 0}));
    // X is 10 × 100 and Y is 20 × 100 with its sign turned, because Y grows upwards in the drawing
    // and downwards on the folio.
    EXPECT_EQ(line.A2, (TPoint{1000, -2000}));
    EXPECT_EQ(imported.report.keptCount(EntityKind::Line), 1);
}

TEST(DrawingImport, LineWeightsBecomeBoundedWidths)
{
    // A weight of 0.25 gives 0.25 × 100 = 25. A weight of 0 still gives a visible 20, and 15 would
    // give 1500 but is held at 1000.
    const struct {
        double weight;
        int width;
    } cases[] = {{0.25, 25}, {0, 20}, {15, 1000}};
    for (const auto& sample : cases) {
        const Imported imported =
            import(drawingOf({weighted(cad::Line{{0, 0}, {1, 1}}, sample.weight)}));
        EXPECT_EQ(imported.schematic.ListDst[0].Style.Width, sample.width) << sample.weight;
    }
}

TEST(DrawingImport, UnchosenLayersGiveNothingButIgnoredKindsAreStillCounted)
{
    const cad::Drawing drawing =
        drawingOf({on(cad::Line{{0, 0}, {1, 0}}, "murs"), on(cad::Line{{0, 0}, {0, 1}}, "cotes"),
                   on(cad::Other{"POINT"}, "cotes")});
    DrawingImportSettings settings;
    // The capitals are deliberate: the choice must match the layer "murs" whatever the case.
    settings.layers = LayerChoice({"MURS"});
    const Imported chosen = import(drawing, settings);
    EXPECT_EQ(chosen.schematic.ListDst.size(), 1);
    EXPECT_EQ(chosen.report.keptCount(EntityKind::Line), 1);
    // The point lies on a layer that was not chosen and is counted all the same.
    EXPECT_EQ(chosen.report.ignoredCount(IgnoredKind::Point), 1);

    // Choosing layer 0 keeps both lines, although neither of them lies on it.
    settings.layers = LayerChoice({"0"});
    EXPECT_EQ(import(drawing, settings).schematic.ListDst.size(), 2);
}

TEST(DrawingImport, KindsThatAreNeverConvertedAreReportedByKind)
{
    cad::MText note;
    note.text = "Note";
    const Imported imported =
        import(drawingOf({on(cad::Other{"POINT"}), on(cad::Other{"POINT"}), on(note)}));
    EXPECT_EQ(imported.schematic.ListDst.size(), 0);
    // The MText has words in it, yet it must not turn up among the texts either; it only adds to
    // the ignored total, 2 + 1 = 3.
    EXPECT_EQ(imported.schematic.ListT.size(), 0);
    EXPECT_EQ(imported.report.ignoredTotal(), 3);
    EXPECT_EQ(imported.report.ignoredLines(), (QStringList{"Point: 2", "Texte (MText): 1"}));
}

TEST(DrawingImport, KindsLeftOutOfTheSelectionAreNeitherConvertedNorCounted)
{
    DrawingImportSettings settings;
    // The selection holds one bit for each kind, with the enum value as its index. Clearing the
    // bit for lines leaves circles selected.
    settings.selection.reset(std::size_t(EntityKind::Line));
    const Imported imported =
        import(drawingOf({on(cad::Line{{0, 0}, {1, 0}}), on(cad::Circle{{0, 0}, 1})}), settings);
    ASSERT_EQ(imported.schematic.ListDst.size(), 1);
    EXPECT_TRUE(imported.schematic.ListDst[0].IsCercle());
    EXPECT_EQ(imported.report.keptCount(EntityKind::Line), 0);
}

TEST(DrawingImport, BulgesDrawTrueArcs)
{
    const DrawingImportSettings settings = inMillimetres();
    // Both bulges 1: the whole circle over the two points.
    const Imported circle =
        import(drawingOf({on(polyline({{{0, 0}, 1}, {{20, 0}, 1}}))}), settings);
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means a half circle. The two
    // halves must come out as one object, not two arcs, even though the polyline is not marked
    // closed.
    ASSERT_EQ(circle.schematic.ListDst.size(), 1);
    const TArc whole = circle.schematic.ListDst[0].VersArc();
    // The points (0, 0) and (20, 0) are the ends of a diameter, so the centre is (10, 0) and the
    // radius 10, both times 100.
    EXPECT_EQ(whole.Pos, (TPoint{1000, 0}));
    EXPECT_EQ(whole.Rayon, 1000);
    EXPECT_TRUE(whole.IsCercle());

    // A quarter circle anticlockwise from (0, 0) to (10, 10), in the drawing's axes.
    const double quarter = std::tan(M_PI / 8);
    const Imported arc =
        import(drawingOf({on(polyline({{{0, 0}, quarter}, {{10, 10}}}))}), settings);
    ASSERT_EQ(arc.schematic.ListDst.size(), 1);
    const TArc side = arc.schematic.ListDst[0].VersArc();
    // Turning anticlockwise, the centre lies to the left of the way from start to end, at (0, 10),
    // which becomes (0, -1000).
    EXPECT_EQ(side.Pos, (TPoint{0, -1000}));
    EXPECT_EQ(side.Rayon, 1000);
    EXPECT_EQ(side.sweep(), 90);
    // The start (0, 0) is straight below the centre (0, 10), which is 270° with Y upwards; the arc
    // then runs 90° to (10, 10).
    EXPECT_EQ(side.startAngle(), 270);
}

TEST(DrawingImport, SmallBulgesAreStraightWhenSimplifiedWhateverTheirTurn)
{
    // A bulge of 0.005 is an arc of about 1.1°, nearly flat. The -1 is a half circle turning
    // clockwise: it is below any small positive limit, so a test that forgot the sign would
    // flatten it.
    const cad::Drawing drawing =
        drawingOf({on(polyline({{{0, 0}, 0.005}, {{10, 0}, -1}, {{20, 0}}}))});
    DrawingImportSettings settings = inMillimetres();
    const Imported simplified = import(drawing, settings);
    ASSERT_EQ(simplified.schematic.ListDst.size(), 2);
    EXPECT_TRUE(simplified.schematic.ListDst[0].IsLigne());
    EXPECT_TRUE(simplified.schematic.ListDst[1].IsArc());
    EXPECT_EQ(simplified.schematic.ListDst[1].VersArc().sweep(), 180);

    // Simplifying is on by default; without it even the nearly flat side has to stay an arc.
    settings.simplifySmallBulges = false;
    const Imported exact = import(drawing, settings);
    EXPECT_TRUE(exact.schematic.ListDst[0].IsArc());
}

TEST(DrawingImport, SolidsGiveTheirEdges)
{
    const cad::Solid triangle{QPolygonF{{0, 0}, {10, 0}, {10, 10}}};
    const cad::Solid square{QPolygonF{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    EXPECT_EQ(import(drawingOf({on(triangle)})).schematic.ListDst.size(), 3);
    const Imported four = import(drawingOf({on(square)}));
    ASSERT_EQ(four.schematic.ListDst.size(), 4);
    // The fourth edge runs from the last corner back to the first, which closes the outline.
    EXPECT_EQ(four.schematic.ListDst[3].A2, four.schematic.ListDst[0].A1);
}

TEST(DrawingImport, OnePointPolylinesAndEmptyLayoutsDrawNothing)
{
    EXPECT_EQ(import(drawingOf({on(polyline({{{5, 5}}}))})).schematic.ListDst.size(), 0);
    EXPECT_EQ(import(drawingOf({})).schematic.ListDst.size(), 0);
}

TEST(DrawingImport, EntitiesBeyondAFolioAreSkippedAndCountedWhileTheRestConverts)
{
    // One far vertex drops the whole polyline, not just the sides that touch it, and the circle
    // goes for its radius although its centre is near. The count is of entities, so two are
    // skipped and the two plain lines remain.
    const Imported imported = import(
        drawingOf({on(cad::Line{{0, 0}, {10, 0}}), on(polyline({{{0, 0}}, {{1e12, 0}}, {{0, 5}}})),
                   on(cad::Circle{{3, 3}, 1e15}), on(cad::Line{{0, 0}, {0, 10}})}),
        inMillimetres());
    EXPECT_EQ(imported.report.outOfRange, 2);
    EXPECT_EQ(imported.schematic.ListDst.size(), 2);
}

TEST(DrawingImport, InsertsPlaceAndScaleTheirBlocks)
{
    cad::Drawing drawing;
    drawing.blocks.push_back({"B", {}, {on(cad::Circle{{1, 0}, 1})}});
    cad::Insert insert{"B", {10, 10}};
    insert.xScale = insert.yScale = 2;
    drawing.model() = {on(insert)};
    const Imported imported = import(drawing, inMillimetres());
    ASSERT_EQ(imported.schematic.ListDst.size(), 1);
    const TDessinDsT& circle = imported.schematic.ListDst[0];
    // The block's scale applies before its position: the centre (1, 0) becomes (2, 0), then (12,
    // 10), then (1200, -1000). The diameter is 2 × 2 × 100 = 400.
    EXPECT_EQ(circle.Centre(), (TPoint{1200, -1000}));
    EXPECT_EQ(circle.TailleH(), 400);
    // The insert itself is counted among the ignored kinds even though the circle of its block was
    // drawn.
    EXPECT_EQ(imported.report.ignoredCount(IgnoredKind::Insert), 1);
}

TEST(DrawingImport, LineTypesTakeTheCorrespondenceByExactNameElseTheirPattern)
{
    cad::Drawing drawing;
    // In a pattern a positive length is a dash, a negative one a gap and zero a dot.
    drawing.lineTypes = {{"AXES", {10, -2, 0, -2}}, {"TIRETS", {10, -2}}, {"POINTS", {0, -1}}};
    for (const char* name : {"AXES", "TIRETS", "POINTS"}) {
        cad::Entity line = on(cad::Line{{0, 0}, {1, 0}});
        line.lineType = name;
        drawing.model().push_back(line);
    }
    const Imported imported = import(drawing);
    EXPECT_EQ(imported.schematic.ListDst[0].Style.StyleL, TStyloStyle::pDashDot);
    EXPECT_EQ(imported.schematic.ListDst[1].Style.StyleL, TStyloStyle::pPoint1);
    EXPECT_EQ(imported.schematic.ListDst[2].Style.StyleL, TStyloStyle::pDot);
    // The dash is the same in both patterns and only the gap differs, so the length of the gap has
    // a say in the style.
    EXPECT_EQ(guessedLineStyle({10, -5}), TStyloStyle::pDot);
    EXPECT_EQ(guessedLineStyle({10, -2}), TStyloStyle::pPoint1);
}

} // namespace
} // namespace quimbel
