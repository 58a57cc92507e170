/*
 * Feeds short HP-GL programs to readHpgl and checks the entities that come out, in millimetres.
 * Shapes are picked by kind with shapesOf, in drawing order, and polylines are reduced to their
 * corners with pointsOf. The programs depend on state carried from one command to the next, such
 * as pen position, pen number, scaling, rotation and window, so the order of commands in each
 * string matters. The last test closes the circle with the project's own PLT writer.
 */
#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/flat/curves.h"
#include "core/formats/cad/hpgl/hpgl_reader.h"
#include "core/foundation/error.h"

#include <gmock/gmock.h>

#include <QtMath>

#include <cmath>
#include <tuple>

namespace quimbel::cad {
namespace {

// The result is indexed within one kind: the second Polyline here may stand anywhere in the model.
// Colours belong to the entity and are lost, so tests that need them go back to drawing.model().
template <typename Shape>
std::vector<Shape> shapesOf(const Drawing& drawing)
{
    std::vector<Shape> shapes;
    for (const Entity& entity : drawing.model()) {
        if (const auto* shape = std::get_if<Shape>(&entity.shape))
            shapes.push_back(*shape);
    }
    return shapes;
}

// Bulges are dropped, so an arc shows only its two ends.
QPolygonF pointsOf(const Polyline& polyline)
{
    QPolygonF points;
    for (const Vertex& vertex : polyline.vertices)
        points << vertex.point;
    return points;
}

} // namespace

TEST(HpglReader, PenRunsBecomePolylinesInMillimetres)
{
    // 40 plotter steps to the millimetre; after PR, moves are from where the pen is until PA.
    const Drawing drawing = readHpgl("IN;SP1;PW0.5;PU0,0;PD400,0,400,400;PU;PA800,0;PD;PR0,400"
                                     ";PA;PU800,800PD1200,800;SP0;PD1600,800;");
    const std::vector<Polyline> runs = shapesOf<Polyline>(drawing);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(pointsOf(runs[0]), (QPolygonF{{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(runs[0].width, 0.5);
    // PR0,400 is added to the pen's place at (800, 0) and leads to (800, 400), which is (20, 10)
    // in millimetres.
    EXPECT_EQ(pointsOf(runs[1]), (QPolygonF{{20, 0}, {20, 10}}));
    // PA makes moves absolute again; without it PU800,800 would start this run at (40, 30). No
    // semicolon parts PU from PD here: the letters of the next command end the numbers.
    EXPECT_EQ(pointsOf(runs[2]), (QPolygonF{{20, 20}, {30, 20}})) << "pen 0 draws nothing";
}

TEST(HpglReader, ArcsAreBulgesCirclesStayCirclesAndPolygonsFill)
{
    const Drawing drawing = readHpgl(
        "IN;SP2;PU0,0;PD;AA0,400,90;PU;CI200;PC2,0,128,255;PM0;PD400,0,400,400,0,400;PM2;FP;");
    const std::vector<Polyline> arcs = shapesOf<Polyline>(drawing);
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_EQ(arcs[0].vertices.size(), 2u);
    // A bulge is the tangent of a quarter of the sweep, so 90° gives tan 22.5°, about 0.414.
    EXPECT_NEAR(arcs[0].vertices[0].bulge, std::tan(qDegreesToRadians(22.5)), 1e-12);
    // The arc turns about (0, 10) from the origin, so a quarter turn anticlockwise ends at (10,
    // 10).
    EXPECT_NEAR(arcs[0].vertices[1].point.x(), 10, 1e-9);
    EXPECT_NEAR(arcs[0].vertices[1].point.y(), 10, 1e-9);
    // PC2 redefines the pen after the arc is drawn. The arc keeps the earlier red, while the fill
    // at the end of the model has the new colour.
    EXPECT_EQ(drawing.model()[0].color, Color::of(qRgb(255, 0, 0))) << "pen 2 starts red";

    const std::vector<Circle> circles = shapesOf<Circle>(drawing);
    ASSERT_EQ(circles.size(), 1u);
    // CI has no centre of its own: it takes the pen's place, where the arc ended.
    EXPECT_NEAR(circles[0].centre.x(), 10, 1e-9);
    EXPECT_EQ(circles[0].radius, 5);

    const std::vector<Hatch> fills = shapesOf<Hatch>(drawing);
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(fills[0].loops.size(), 1u);
    // The pen's place at PM0 is the first corner, and the three pairs after PD add the others.
    EXPECT_EQ(fills[0].loops[0].size(), 4u);
    EXPECT_EQ(drawing.model().back().color, Color::of(qRgb(0, 128, 255)));
}

TEST(HpglReader, LabelsEndAtTheirTerminatorAndScalingMapsUserUnits)
{
    // The literal is split after \x03 because the D of DT is a hexadecimal digit and would be
    // taken into the escape.
    const Drawing drawing =
        readHpgl("IN;SI0.2,0.3;DI0,1;PU400,400;LBMoteur\x03"
                 "DT@;LO5;LBM1@IP0,0,4000,4000;SC0,100,0,100;PU50,50;PD100,50;");
    const std::vector<Text> texts = shapesOf<Text>(drawing);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Moteur");
    EXPECT_EQ(texts[0].position, QPointF(10, 10));
    // SI gives sizes in centimetres, so 0.3 is 3 mm. DI gives a direction, and (0, 1) points
    // straight up, hence 90°.
    EXPECT_EQ(texts[0].height, 3);
    EXPECT_EQ(texts[0].angle, 90);
    // DT@ makes "@" the terminator, so the label stops there and IP is read as a command again.
    EXPECT_EQ(texts[1].text, "M1");
    EXPECT_EQ(texts[1].hAlign, HAlign::Centre);
    EXPECT_EQ(texts[1].vAlign, VAlign::Middle);

    const std::vector<Polyline> runs = shapesOf<Polyline>(drawing);
    ASSERT_EQ(runs.size(), 1u);
    // IP and SC lay 100 user units over 4000 steps, so one unit is 40 steps or 1 mm.
    EXPECT_EQ(pointsOf(runs[0]), (QPolygonF{{50, 50}, {100, 50}})) << "100 user units = 4000 steps";
}

TEST(HpglReader, EncodedPolylinesDrawLikePlainOnes)
{
    // Base 64: digits from "?" (63), a last digit from 191; the lowest bit of a number is its sign.
    // 400 is 800 = 32 + 12 × 64, so "_" and 191 + 12; -400 is 801.
    const Drawing plain = readHpgl("IN;SP1;PU0,0;PD400,0,400,-400;");
    // "<" lifts the pen for the next pair and "=" makes that pair absolute. The pairs after it are
    // steps from the previous point: (400, 0), then (0, -400).
    const Drawing encoded = readHpgl("IN;SP1;PE<=\xbf\xbf_\xcb\xbf\xbf`\xcb;");
    ASSERT_EQ(shapesOf<Polyline>(encoded).size(), 1u);
    EXPECT_EQ(pointsOf(shapesOf<Polyline>(encoded)[0]), pointsOf(shapesOf<Polyline>(plain)[0]));

    // Base 32 after "7": 400 is "?" then 95 + 25; one fractional bit halves what follows; ":" takes
    // pen 2 (4, so 191 + 4) for the second run, which "<" starts with a move.
    const Drawing flagged =
        readHpgl("IN;SP1;PE>\xc1<=\xbf\xbf_\xcb\xbf:\xc3<\xbf\xbf_\xcb\xbf;PE7<=__?x_;");
    // The first PE draws the first two runs, each 400 halved to 200 steps or 5 mm.
    const std::vector<Polyline> runs = shapesOf<Polyline>(flagged);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(pointsOf(runs[0]), (QPolygonF{{0, 0}, {5, 0}}));
    EXPECT_EQ(pointsOf(runs[1]), (QPolygonF{{5, 0}, {10, 0}}));
    EXPECT_EQ(flagged.model()[1].color, Color::of(qRgb(255, 0, 0))) << "pen 2 starts red";
    // The same 400 is now a full 10 mm: the fractional bit of the earlier PE does not carry over
    // to this one.
    EXPECT_EQ(pointsOf(runs[2]), (QPolygonF{{0, 0}, {10, 0}}));
}

TEST(HpglReader, WedgesAreClosedSlicesOfADisc)
{
    const Drawing drawing =
        readHpgl("IN;SP1;PU400,400;EW400,0,90;EW-400,0,90;WG200,30,360;PU0,0;PD400,0;");
    const std::vector<Polyline> outlines = shapesOf<Polyline>(drawing);
    ASSERT_EQ(outlines.size(), 3u);
    const double quarter = std::tan(qDegreesToRadians(22.5));
    const std::vector<std::tuple<QPointF, QPointF, QPointF>> corners = {
        {{10, 10}, {20, 10}, {10, 20}}, // From 0° to 90°, anticlockwise.
        {{10, 10}, {0, 10}, {10, 0}},   // A negative radius starts half a turn on.
    };
    // A wedge is stored as centre, start and end. The arc is the bulge on the start, and closing
    // the polyline draws the second straight side.
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Polyline& wedge = outlines[index];
        EXPECT_TRUE(wedge.closed);
        ASSERT_EQ(wedge.vertices.size(), 3u);
        const auto [centre, start, end] = corners[index];
        EXPECT_EQ(wedge.vertices[0].point, centre);
        EXPECT_NEAR(wedge.vertices[1].point.x(), start.x(), 1e-9);
        EXPECT_NEAR(wedge.vertices[1].point.y(), start.y(), 1e-9);
        EXPECT_NEAR(wedge.vertices[1].bulge, quarter, 1e-12);
        EXPECT_NEAR(wedge.vertices[2].point.x(), end.x(), 1e-9);
        EXPECT_NEAR(wedge.vertices[2].point.y(), end.y(), 1e-9);
    }
    // Wedges leave the pen at their centre, and the PU that follows moves it to the origin for
    // this run.
    EXPECT_EQ(pointsOf(outlines[2]), (QPolygonF{{0, 0}, {10, 0}})) << "the pen is where it was";

    const std::vector<Hatch> discs = shapesOf<Hatch>(drawing);
    ASSERT_EQ(discs.size(), 1u);
    ASSERT_EQ(discs[0].loops.size(), 1u);
    ASSERT_EQ(discs[0].loops[0].size(), 72u) << "a whole turn in chords of 5°, without its centre";
    // The filled disc is made of straight chords, so no corner has a bulge and each lies on the
    // circle of 200 steps, 5 mm.
    for (const Vertex& corner : discs[0].loops[0]) {
        EXPECT_EQ(corner.bulge, 0);
        EXPECT_NEAR(lengthOf(corner.point - QPointF(10, 10)), 5, 1e-9);
    }
}

TEST(HpglReader, RoTurnsThePageAndIwCutsWhatLiesBeyondIt)
{
    const Drawing turned = readHpgl("IN;RO90;SP1;PU0,0;PD400,0;PU;LBM1\x03");
    ASSERT_EQ(shapesOf<Polyline>(turned).size(), 1u);
    const QPolygonF line = pointsOf(shapesOf<Polyline>(turned)[0]);
    EXPECT_NEAR(line[1].x(), 0, 1e-9) << "a quarter turn anticlockwise";
    EXPECT_NEAR(line[1].y(), 10, 1e-9);
    ASSERT_EQ(shapesOf<Text>(turned).size(), 1u);
    EXPECT_EQ(shapesOf<Text>(turned)[0].angle, 90);
    // An angle that is not a quarter turn must not lose the drawing. Only the number of runs is
    // checked, not where they fall.
    EXPECT_TRUE(shapesOf<Polyline>(readHpgl("IN;RO45;SP1;PU0,0;PD400,0;")).size() == 1u);

    // A window of 10 mm: a run across it is cut at its edges, one beyond it is dropped, a circle
    // across its edge becomes the arcs inside, a fill keeps its part inside, and a text its start.
    const Drawing cut =
        readHpgl("IN;SP1;IW0,0,400,400;PU-400,200;PD800,200;PU800,800;PD900,900;"
                 "PU400,200;CI100;PU-200,-200;PM0;PD200,-200,200,200,-200,200,-200,-200;PM2;FP;"
                 "PU100,100;LBIN\x03PU500,100;LBOUT\x03IW;PU800,800;PD900,900;");
    const std::vector<Polyline> runs = shapesOf<Polyline>(cut);
    // At least three: the straight run, one or more pieces of the circle, and the run drawn after
    // the window is opened. How many pieces the circle falls into is left open.
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(pointsOf(runs[0]), (QPolygonF{{0, 5}, {10, 5}}));
    for (std::size_t index = 1; index + 1 < runs.size(); ++index) {
        // The circle's centre (10, 5) lies on the window's right edge, so its left half stays. The
        // points are the ends of the pieces.
        for (const QPointF point : pointsOf(runs[index]))
            EXPECT_LE(point.x(), 10 + 1e-9) << "of the circle, what lies inside";
    }
    EXPECT_EQ(pointsOf(runs.back()), (QPolygonF{{20, 20}, {22.5, 22.5}})) << "IW; opens it again";
    EXPECT_TRUE(shapesOf<Circle>(cut).empty());
    const std::vector<Hatch> fills = shapesOf<Hatch>(cut);
    ASSERT_EQ(fills.size(), 1u);
    QPolygonF fill;
    for (const Vertex& corner : fills[0].loops[0])
        fill << corner.point;
    // The square reaches from -5 to 5 mm both ways, and the window keeps the quarter from 0 to 5.
    EXPECT_EQ(fill.boundingRect(), QRectF(0, 0, 5, 5));
    const std::vector<Text> texts = shapesOf<Text>(cut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "IN");
}

TEST(HpglReader, PrinterEscapesAndDamageAreSkippedButNothingAtAllIsRefused)
{
    // The input mixes printer escapes with a letter and a "nan" where numbers belong. Commands
    // after the damage must still be read, so the check asks just for some polyline.
    const Drawing drawing =
        readHpgl("\x1b%-1BIN;SP1;PU0,0;PD400,x,0,400;PDnan,4;\x1b%0A;PU;PD40,40,80,40;");
    EXPECT_FALSE(shapesOf<Polyline>(drawing).empty());
    // Text without a single usable command is an error, not an empty drawing.
    EXPECT_THROW(readHpgl("quux zzzz; 12 34"), Error);
    EXPECT_THROW(readHpgl(""), Error);
}

TEST(HpglReader, OurPltWriterReadsBackToTheSameStrokes)
{
    Drawing drawing;
    drawing.model().push_back({Line{{0, 0}, {40, 0}}});
    drawing.model().push_back({Line{{40, 0}, {40, 20}}});
    const Drawing read = readHpgl(encodeDrawing(drawing, Format::Plt));
    QPolygonF points;
    // The writer may join the two lines into one run or keep them apart, so the points of all runs
    // are pooled. Three points are enough for the joined form.
    for (const Polyline& run : shapesOf<Polyline>(read))
        points += pointsOf(run);
    ASSERT_GE(points.size(), 3);
    const QRectF box = points.boundingRect();
    // Only the size is compared, which leaves the writer free to move the origin. The tolerance of
    // 0.05 mm is two plotter steps of 0.025 mm.
    EXPECT_NEAR(box.width(), 40, 0.05);
    EXPECT_NEAR(box.height(), 20, 0.05);
}

} // namespace quimbel::cad
