/*
 * Exports small sketches to a CAD drawing and checks which entities the curves and strokes become
 * in two qualities. In the wire-frame quality (qFilaire) they are mostly plain arcs, lines and
 * circles without width; in the improved one (qAmeliore) they are mostly polylines that carry a
 * width, with hatches for fills. The tests build a schema with Sketch, export its first folio
 * through a CadExportJob and read the entities of the model in order, so many of them rely on the
 * order of drawing as well as on the shapes.
 */
#include "core/formats/cad/drawing.h"
#include "core/model/cable/cable_definition.h"
#include "core/model/drawing/arc.h"
#include "core/model/drawing/drawing.h"
#include "core/model/symbol/symbol.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad/cad_export_job.h"
#include "core/render/canvas/shapes.h"
#include "support/model/sketch.h"

#include <QtMath>

#include <gmock/gmock.h>

namespace quimbel {
namespace {

// Coordinates go through divisions and trigonometry, so they are compared within this margin
// rather than exactly.
constexpr double near = 1e-9;

cad::Drawing drawingOf(const TSchema& schema, TQualite quality)
{
    CadExportJob job{.document = &schema};
    // Without the title block and the reference frame, the model holds only what the sketch itself
    // draws, which is why tests can expect exactly one entity.
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.Qualite = quality;
    return cadDrawingOfFolio(job, 0);
}

/// What a symbol made of that arc alone exports, its texts aside.
std::vector<cad::Entity> arcExport(const TArc& arc, TQualite quality)
{
    TSymbole symbol;
    symbol.LAr.push_back(arc);
    const cad::Drawing drawing = drawingOf(Sketch(1).add(symbol), quality);
    std::vector<cad::Entity> strokes;
    // The order of the model is kept, so callers can find the fill, the outline and the radii by
    // index.
    std::ranges::copy_if(drawing.model(), std::back_inserter(strokes), [](const cad::Entity& e) {
        return !std::holds_alternative<cad::Text>(e.shape) &&
               !std::holds_alternative<cad::MText>(e.shape);
    });
    return strokes;
}

void expectPoint(QPointF point, QPointF expected)
{
    EXPECT_NEAR(point.x(), expected.x(), near);
    EXPECT_NEAR(point.y(), expected.y(), near);
}

TEST(CadCurveExport, AWireFrameArcIsAnArcAndASectorIsClosedByTwoRadii)
{
    const TArc open({5000, 5000}, 1000, 0, 90);
    std::vector<cad::Entity> strokes = arcExport(open, TQualite::qFilaire);
    ASSERT_EQ(strokes.size(), 1U);
    const auto& arc = std::get<cad::Arc>(strokes.front().shape);
    // A thousand model units make one drawing unit and the y axis is turned over, as it points
    // down on the sheet and up in the drawing: {5000, 5000} becomes {5, -5}.
    expectPoint(arc.centre, {5, -5});
    EXPECT_NEAR(arc.radius, 1, near);
    EXPECT_NEAR(arc.start, 0, near);
    EXPECT_NEAR(arc.end, 90, near) << "a quarter turn upwards on the sheet and in the drawing";

    // Filled or not, a sector has no fill and no second outline.
    for (const TArcStyle inside : {TArcStyle::asCamVide, TArcStyle::asPlein, TArcStyle::asCross}) {
        const TArc sector({5000, 5000}, 1000, 90, 180, 20, inside);
        strokes = arcExport(sector, TQualite::qFilaire);
        ASSERT_EQ(strokes.size(), 3U) << int(inside);
        const auto& outline = std::get<cad::Arc>(strokes[0].shape);
        EXPECT_NEAR(outline.start, 90, near);
        EXPECT_NEAR(outline.end, 180, near);
        const auto& first = std::get<cad::Line>(strokes[1].shape);
        const auto& last = std::get<cad::Line>(strokes[2].shape);
        // Both radii have an end at the centre {5, -5}. With radius 1, the start at 90 degrees
        // lies above it at {5, -4} and the end at 180 degrees to its left at {4, -5}.
        expectPoint(first.from, {5, -5});
        expectPoint(first.to, {5, -4});
        expectPoint(last.to, {4, -5});
    }
}

TEST(CadCurveExport, AMirroredArcRunsCounterClockwiseOverTheSameSpan)
{
    const TSchema schema = Sketch(1);
    CadExportJob job{.document = &schema};
    job.option.Qualite = TQualite::qFilaire;
    CadBuilder builder(job);
    builder.setLayer("Arc");
    builder.addPainted({}, [](const PaintContext& context) {
        context.painter().save();
        // The mirror is set on the painter and not in the arc, so the builder has to take it from
        // the painter's transform while it records the stroke.
        context.painter().scale(-1, 1);
        drawArc(context, {{5000, 5000}, 1000, 0, 90}, {clBlue, 20});
        context.painter().restore();
    });
    const cad::Drawing drawing = builder.finish();
    ASSERT_EQ(drawing.model().size(), 1U);
    const auto& arc = std::get<cad::Arc>(drawing.model().front().shape);
    expectPoint(arc.centre, {-5, -5});
    EXPECT_NEAR(arc.radius, 1, near);
    // Mirroring turns an angle a into 180 - a, so 0 and 90 become 180 and 90. The ends must then
    // be swapped, because a CAD arc runs counter-clockwise from start to end; left as they were,
    // they would describe the other three quarters of the circle.
    EXPECT_NEAR(arc.start, 90, near);
    EXPECT_NEAR(arc.end, 180, near);
}

TEST(CadCurveExport, AnImprovedArcIsAPolylineOfOneBulgedSide)
{
    // The bulge of a polyline side is the tangent of a quarter of its angle: for 90 degrees
    // tan(22.5°), about 0.414. It is positive when the side turns counter-clockwise and is stored
    // on the vertex where the side begins.
    const double quarterBulge = std::tan(qDegreesToRadians(90.0) / 4);
    const TArc open({5000, 5000}, 1000, 0, 90, 40);
    std::vector<cad::Entity> strokes = arcExport(open, TQualite::qAmeliore);
    ASSERT_EQ(strokes.size(), 1U);
    const auto& arc = std::get<cad::Polyline>(strokes.front().shape);
    EXPECT_FALSE(arc.closed);
    // Widths use the same divisor as coordinates, so a pen of 40 gives 0.04.
    EXPECT_NEAR(arc.width, 0.04, near);
    ASSERT_EQ(arc.vertices.size(), 2U);
    expectPoint(arc.vertices[0].point, {6, -5});
    EXPECT_NEAR(arc.vertices[0].bulge, quarterBulge, near);
    expectPoint(arc.vertices[1].point, {5, -4});

    TArc dashed = open;
    dashed.Trait.Style = TStyloStyle::pPoint2;
    strokes = arcExport(dashed, TQualite::qAmeliore);
    ASSERT_EQ(strokes.size(), 1U);
    // The prefix of the line type names the quality, "ame_" for the improved one and "fil_" for
    // the wire frame.
    EXPECT_EQ(strokes.front().lineType, "ame_Pointillé long");
    EXPECT_NEAR(std::get<cad::Polyline>(strokes.front().shape).width, 0.04, near)
        << "as wide as a continuous one";

    const TArc sector({5000, 5000}, 1000, 0, 90, 40, TArcStyle::asPlein);
    strokes = arcExport(sector, TQualite::qAmeliore);
    ASSERT_EQ(strokes.size(), 2U);
    // Later entities are drawn over earlier ones, so the fill has to precede the outline to leave
    // it visible.
    EXPECT_TRUE(std::holds_alternative<cad::Hatch>(strokes[0].shape)) << "the fill comes first";
    const auto& closed = std::get<cad::Polyline>(strokes[1].shape);
    EXPECT_TRUE(closed.closed);
    // The vertices are the centre, the start of the arc and its end. The first side and the
    // closing one are the two straight radii, so only the middle side, held by vertex 1, has a
    // bulge.
    ASSERT_EQ(closed.vertices.size(), 3U);
    expectPoint(closed.vertices[0].point, {5, -5});
    EXPECT_EQ(closed.vertices[0].bulge, 0);
    EXPECT_NEAR(closed.vertices[1].bulge, quarterBulge, near);
}

TEST(CadCurveExport, ADashedCurvedOutlineIsOneEntityOfItsQualitysLineType)
{
    struct Case {
        const char* name;
        TDessinSansTexte kind;
        TPoint a1, a2;
        TQualite quality;
        size_t index; ///< Of `cad::Shape`.
        QString lineType;
    };
    using enum TDessinSansTexte;
    // These are positions in the cad::Shape variant, so they must follow any change in the order
    // of its alternatives.
    const size_t circle = 1, ellipse = 3, polyline = 4;
    // In the improved quality the circle becomes a polyline, which can hold a width, while the
    // ellipse stays an ellipse in both. The same kind dst_recA gives an ellipse at a height of 300
    // and a rounded rectangle at 2000, so the two pairs of points choose the case.
    const Case cases[] = {
        {"circle",
         dst_cerc,
         {2000, 2000},
         {4000, 4000},
         TQualite::qFilaire,
         circle,
         "fil_Pointillé fin"},
        {"circle",
         dst_cerc,
         {2000, 2000},
         {4000, 4000},
         TQualite::qAmeliore,
         polyline,
         "ame_Pointillé fin"},
        {"ellipse",
         dst_recA,
         {2000, 2000},
         {6000, 2300},
         TQualite::qFilaire,
         ellipse,
         "fil_Pointillé fin"},
        {"ellipse",
         dst_recA,
         {2000, 2000},
         {6000, 2300},
         TQualite::qAmeliore,
         ellipse,
         "ame_Pointillé fin"},
        {"rounded",
         dst_recA,
         {2000, 2000},
         {6000, 4000},
         TQualite::qFilaire,
         polyline,
         "fil_Pointillé fin"},
        {"rounded",
         dst_recA,
         {2000, 2000},
         {6000, 4000},
         TQualite::qAmeliore,
         polyline,
         "ame_Pointillé fin"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.name) + " " + test.lineType.toStdString());
        TTraitStyle looks;
        looks.ColorT = clBlue;
        looks.Width = 40;
        looks.StyleR = TPenStyle::psDot;
        const cad::Drawing drawing = drawingOf(
            Sketch(1).add(TDessinDsT(0, test.kind, test.a1, test.a2, looks)), test.quality);
        // A dashed outline has to stay a single entity with a line type; cutting it into dashes
        // would give many.
        ASSERT_EQ(drawing.model().size(), 1U);
        const cad::Entity& entity = drawing.model().front();
        EXPECT_EQ(entity.shape.index(), test.index);
        EXPECT_EQ(entity.lineType, test.lineType);
        EXPECT_EQ(entity.color, cad::Color::of(0x0000FF));
        if (const auto* line = std::get_if<cad::Polyline>(&entity.shape)) {
            EXPECT_TRUE(line->closed);
            EXPECT_NEAR(line->width, test.quality == TQualite::qAmeliore ? 0.04 : 0, near);
        }
        if (const auto* oval = std::get_if<cad::Ellipse>(&entity.shape)) {
            // The box from {2000, 2000} to {6000, 2300} has its middle at {4000, 2150}. The major
            // axis is a vector from the centre, half of the width of 4, and the ratio is height
            // over width, 0.3 / 4 = 0.075.
            expectPoint(oval->centre, {4, -2.15});
            expectPoint(oval->majorAxis, {2, 0});
            EXPECT_NEAR(oval->ratio, 0.3 / 4, near);
        }
    }
}

TEST(CadCurveExport, ARoundedRectangleHasQuarterCirclesTurningClockwise)
{
    TTraitStyle looks;
    looks.Width = 40;
    // A dashed border must give the same eight vertices as a solid one.
    for (const TPenStyle border : {TPenStyle::psSolid, TPenStyle::psDashDot}) {
        looks.StyleR = border;
        const cad::Drawing drawing =
            drawingOf(Sketch(1).add(TDessinDsT(0, TDessinSansTexte::dst_recA, {2000, 2000},
                                               {6000, 4000}, looks)),
                      TQualite::qAmeliore);
        ASSERT_EQ(drawing.model().size(), 1U);
        const auto& outline = std::get<cad::Polyline>(drawing.model().front().shape);
        ASSERT_EQ(outline.vertices.size(), 8U);
        EXPECT_TRUE(outline.closed);
        // Minus the tangent of a quarter of 90 degrees, about -0.414; the sign is negative because
        // the outline runs clockwise.
        const double corner = -std::tan(M_PI / 8);
        // The path starts after the top left corner and goes right. Each corner takes 0.2 from
        // both of its sides, as from {5.8, -2} to {6, -2.2}.
        const QPointF expected[] = {{2.2, -2}, {5.8, -2}, {6, -2.2}, {6, -3.8},
                                    {5.8, -4}, {2.2, -4}, {2, -3.8}, {2, -2.2}};
        for (size_t index = 0; index < outline.vertices.size(); ++index) {
            SCOPED_TRACE(index);
            expectPoint(outline.vertices[index].point, expected[index]);
            // Corners begin at the odd vertices and straight sides at the even ones. Vertex 7
            // bulges too, as the closing side back to vertex 0 is the last corner.
            EXPECT_NEAR(outline.vertices[index].bulge, index % 2 == 1 ? corner : 0, near);
        }
    }
}

cad::Drawing cableDrawing(TTypeDefCable type, TQualite quality, int circleSides = 100)
{
    TSchema schema = Sketch(1).cable("W1", {2000, 5000}, {8000, 5000});
    // The definition to change is the one that Sketch has just added, at the back of the list.
    schema.ListDCa.back().TypeDefCable = type;
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.Qualite = quality;
    job.option.NbSegment.Cercle = circleSides;
    return cadDrawingOfFolio(job, 0);
}

TEST(CadCurveExport, ACableDefinitionsBoxesAreRoundedAndItsEllipticShieldDashed)
{
    struct Case {
        TTypeDefCable type;
        double radius;
        QString lineType;
    };
    const Case cases[] = {
        {TTypeDefCable::tdc_simple_rectangle, 0.1, "ame_Continu"},
        {TTypeDefCable::tdc_blinde_Rectangle, 0.05, "ame_Pointillé fin"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(int(test.type));
        const cad::Drawing drawing = cableDrawing(test.type, TQualite::qAmeliore);
        const auto rounded = std::ranges::find_if(drawing.model(), [](const cad::Entity& e) {
            const auto* line = std::get_if<cad::Polyline>(&e.shape);
            // Eight vertices mark a rounded rectangle: two for each corner.
            return line && line->vertices.size() == 8;
        });
        ASSERT_NE(rounded, drawing.model().end());
        const auto& vertices = std::get<cad::Polyline>(rounded->shape).vertices;
        // From vertex 1 to vertex 2 the outline goes round its first corner, so the step in x is
        // the corner's radius.
        EXPECT_NEAR(vertices[2].point.x() - vertices[1].point.x(), test.radius, near);
        EXPECT_EQ(rounded->lineType, test.lineType);
    }
    const cad::Drawing drawing =
        cableDrawing(TTypeDefCable::tdc_blinde_Ellipse_Trait, TQualite::qAmeliore);
    const auto shield = std::ranges::find_if(drawing.model(), [](const cad::Entity& e) {
        return std::holds_alternative<cad::Ellipse>(e.shape);
    });
    ASSERT_NE(shield, drawing.model().end());
    EXPECT_EQ(shield->lineType, "ame_Pointillé fin");
    // An ellipse entity has no width of its own, so its thickness has to travel as a line weight.
    EXPECT_GT(shield->lineWeight, 0);
}

TEST(CadCurveExport, ACableDefinitionsWidthsFollowTheOptionsWidthFactor)
{
    constexpr double width = 0.08; // 40 hundredths, doubled.
    for (const TTypeDefCable type : {TTypeDefCable::tdc_simple, TTypeDefCable::tdc_simple_rectangle,
                                     TTypeDefCable::tdc_blinde_Ellipse_Trait}) {
        SCOPED_TRACE(int(type));
        TSchema schema = Sketch(1).cable("W1", {2000, 5000}, {8000, 5000});
        schema.ListDCa.back().TypeDefCable = type;
        schema.ListDCa.back().Trait.Width = 40;
        CadExportJob job{.document = &schema};
        job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
        job.option.Qualite = TQualite::qAmeliore;
        job.option.Coefficient.Width = 2;
        const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
        int strokes = 0;
        for (const cad::Entity& entity : drawing.model()) {
            if (const auto* polyline = std::get_if<cad::Polyline>(&entity.shape)) {
                EXPECT_NEAR(polyline->width, width, near);
                ++strokes;
            } else if (std::holds_alternative<cad::Ellipse>(entity.shape)) {
                // A polyline's width is in drawing units but a line weight is in millimetres,
                // hence the conversion.
                EXPECT_NEAR(entity.lineWeight, width * drawing.millimetresPerUnit, near);
                ++strokes;
            }
        }
        // Without this count the test would pass for a drawing in which no stroke was found.
        EXPECT_GT(strokes, 0);
    }
}

/// The strokes of a cross-reference table, in a file of that quality with a doubled width.
std::vector<cad::Entity> crossReferenceStrokes(TQualite quality)
{
    // The coil and the contact share a name and are linked, which gives the coil, the first
    // symbol, a cross-reference to display as a table.
    TSchema schema = Sketch(1).coil("KM1", {4000, 4000}).contact("KM1", {8000, 4000}).link("KM1");
    TParamRefCroise& display = schema.ListS[0].RefCroise;
    display.Affichage = TAffRefCroise::aTableau;
    display.Tableau.Trait.Width = 40;
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.Qualite = quality;
    job.option.Coefficient.Width = 2;
    // With one layer per kind, the table's strokes can be told from those of the symbols by the
    // layer name that the filter below compares.
    job.option.LayerGestion = TLayerGestion::PerKind;
    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    std::vector<cad::Entity> strokes;
    std::ranges::copy_if(drawing.model(), std::back_inserter(strokes), [&](const cad::Entity& e) {
        return e.layer == job.option.LayerName.Symbole.RefCroise &&
               !std::holds_alternative<cad::MText>(e.shape);
    });
    return strokes;
}

TEST(CadCurveExport, TheLinesOfACrossReferenceTableFollowTheOptionsWidthFactor)
{
    const std::vector<cad::Entity> strokes = crossReferenceStrokes(TQualite::qAmeliore);
    // The four sides of the frame are separate strokes here, so 1 + 1 + 4 = 6, each with two
    // vertices and a width of 40 * 2 = 80 hundredths, or 0.08.
    ASSERT_EQ(strokes.size(), 6U) << "the axis, the line under the heads and the frame's sides";
    for (const cad::Entity& stroke : strokes) {
        const auto& polyline = std::get<cad::Polyline>(stroke.shape);
        EXPECT_EQ(polyline.vertices.size(), 2U);
        EXPECT_NEAR(polyline.width, 0.08, near);
    }
}

TEST(CadCurveExport, AWireFrameCrossReferenceFrameIsOneClosedPolyline)
{
    const std::vector<cad::Entity> strokes = crossReferenceStrokes(TQualite::qFilaire);
    // The same table has three strokes here because its four sides are joined into one closed
    // polyline, and the doubled width is dropped: the frame's width is 0.
    ASSERT_EQ(strokes.size(), 3U) << "the axis, the line under the heads and the frame";
    EXPECT_TRUE(std::holds_alternative<cad::Line>(strokes[0].shape));
    EXPECT_TRUE(std::holds_alternative<cad::Line>(strokes[1].shape));
    const auto& frame = std::get<cad::Polyline>(strokes[2].shape);
    EXPECT_TRUE(frame.closed);
    EXPECT_EQ(frame.vertices.size(), 4U);
    EXPECT_EQ(frame.width, 0);
    EXPECT_TRUE(strokes[2].lineType.isEmpty());
}

/// The number of vertices of each polyline of a cable definition's drawing.
std::vector<size_t> cablePolylineSizes(TTypeDefCable type, TQualite quality, int circleSides)
{
    const cad::Drawing drawing = cableDrawing(type, quality, circleSides);
    std::vector<size_t> sizes;
    for (const cad::Entity& entity : drawing.model()) {
        if (const auto* polyline = std::get_if<cad::Polyline>(&entity.shape))
            sizes.push_back(polyline->vertices.size());
        else if (std::holds_alternative<cad::Circle>(entity.shape))
            sizes.push_back(0);
    }
    return sizes;
}

TEST(CadCurveExport, TheArcsOfACableDefinitionAreCutIntoTheOptionsNumberOfSides)
{
    using testing::Contains;
    const auto counted = [](const std::vector<size_t>& sizes, size_t size) {
        return std::ranges::count(sizes, size);
    };
    for (const TQualite quality : {TQualite::qFilaire, TQualite::qAmeliore}) {
        // Half of 100 sides is 50, and an open polyline of 50 sides has 51 vertices.
        EXPECT_EQ(counted(cablePolylineSizes(TTypeDefCable::tdc_simple, quality, 100), 51), 2)
            << "the frame's two half circles";
        // Half of 3 sides is 1.5, rounded to 2, which makes 3 vertices. The arc therefore keeps a
        // bend even for a very small setting.
        EXPECT_EQ(counted(cablePolylineSizes(TTypeDefCable::tdc_simple, quality, 3), 3), 2)
            << "one side and a half rounds to two";
    }
    // A closed polyline needs no extra vertex for its last side, so 100 sides have 100 vertices
    // here and not 101.
    EXPECT_THAT(cablePolylineSizes(TTypeDefCable::tdc_AvecES, TQualite::qAmeliore, 100),
                Contains(100))
        << "the tube's end, a full circle, closed";
    EXPECT_THAT(cablePolylineSizes(TTypeDefCable::tdc_AvecES, TQualite::qFilaire, 100), Contains(0))
        << "a circle in the wire-frame quality";
}

TEST(CadCurveExport, ACablePadIsAClosedSquareWithoutWidthFilledFirstInTheImprovedQuality)
{
    TSchema schema = Sketch(1).cable("W1", {2000, 5000}, {8000, 5000});
    TDefCable& cable = schema.ListDCa.back();
    cable.TypeDefCable = TTypeDefCable::tdc_AvecES;
    cable.Cadre.Orientation = TSens::droite;
    // The cable gets a real pen width so that the zero width expected of the pads below shows that
    // they do not take it over.
    cable.Trait.Width = 40;
    // One pad for each strand and one more; both qualities must draw the same number.
    const size_t pads = 1 + size_t(cable.Dimension.NbBrin);
    for (const TQualite quality : {TQualite::qFilaire, TQualite::qAmeliore}) {
        SCOPED_TRACE(int(quality));
        const cad::Drawing drawing = drawingOf(schema, quality);
        const std::vector<cad::Entity>& entities = drawing.model();
        size_t squares = 0;
        for (size_t index = 0; index < entities.size(); ++index) {
            const auto* square = std::get_if<cad::Polyline>(&entities[index].shape);
            // The tube's round end is a closed polyline too, of many sides.
            if (!square || !square->closed || square->vertices.size() > 4)
                continue;
            ++squares;
            ASSERT_EQ(square->vertices.size(), 4U);
            // A pad's side is 150 hundredths of a millimetre, 0.15 in drawing units.
            EXPECT_NEAR(square->vertices[1].point.x() - square->vertices[0].point.x(), 0.15, near);
            EXPECT_EQ(square->width, 0);
            EXPECT_TRUE(entities[index].lineType.isEmpty());
            // The fill must come directly before its own outline, not just somewhere earlier.
            // Testing the index first avoids reading before the start of the list.
            const bool filled =
                index > 0 && std::holds_alternative<cad::Hatch>(entities[index - 1].shape);
            EXPECT_EQ(filled, quality == TQualite::qAmeliore);
        }
        EXPECT_EQ(squares, pads);
    }
}

TEST(CadCurveExport, UnderASingleColourTheCablePadsKeepTheirFillColour)
{
    TSchema schema = Sketch(1).cable("W1", {2000, 5000}, {8000, 5000});
    schema.ListDCa.back().TypeDefCable = TTypeDefCable::tdc_AvecES;
    schema.ListDCa.back().Cadre.Orientation = TSens::droite;
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.Qualite = TQualite::qAmeliore;
    // With the original colours turned off, strokes and texts must all take the single colour; the
    // fills are collected apart because they are the exception.
    job.option.Couleur.Origine = false;
    job.option.Couleur.Unique = TColor::fromQColor(QColor(1, 2, 3));
    const cad::Color forced = cad::Color::of(qRgb(1, 2, 3));
    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    std::vector<cad::Color> fills;
    for (const cad::Entity& entity : drawing.model()) {
        if (std::holds_alternative<cad::Hatch>(entity.shape))
            fills.push_back(entity.color);
        else
            EXPECT_EQ(entity.color, forced);
    }
    // At least one fill keeps its magenta, and none may have taken the forced colour, whose values
    // 1, 2, 3 differ from it clearly.
    EXPECT_THAT(fills, testing::Contains(cad::Color::of(qRgb(0xFF, 0x00, 0xFF))));
    EXPECT_THAT(fills, testing::Not(testing::Contains(forced)));
}

} // namespace
} // namespace quimbel
