#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/hpgl/hpgl_reader.h"
#include "core/foundation/error.h"

#include <gmock/gmock.h>

#include <QtMath>

#include <cmath>

namespace quimbel::cad {
namespace {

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
    EXPECT_EQ(pointsOf(runs[1]), (QPolygonF{{20, 0}, {20, 10}}));
    EXPECT_EQ(pointsOf(runs[2]), (QPolygonF{{20, 20}, {30, 20}})) << "pen 0 draws nothing";
}

TEST(HpglReader, ArcsAreBulgesCirclesStayCirclesAndPolygonsFill)
{
    const Drawing drawing = readHpgl(
        "IN;SP2;PU0,0;PD;AA0,400,90;PU;CI200;PC2,0,128,255;PM0;PD400,0,400,400,0,400;PM2;FP;");
    const std::vector<Polyline> arcs = shapesOf<Polyline>(drawing);
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_EQ(arcs[0].vertices.size(), 2u);
    EXPECT_NEAR(arcs[0].vertices[0].bulge, std::tan(qDegreesToRadians(22.5)), 1e-12);
    EXPECT_NEAR(arcs[0].vertices[1].point.x(), 10, 1e-9);
    EXPECT_NEAR(arcs[0].vertices[1].point.y(), 10, 1e-9);
    EXPECT_EQ(drawing.model()[0].color, Color::of(qRgb(255, 0, 0))) << "pen 2 starts red";

    const std::vector<Circle> circles = shapesOf<Circle>(drawing);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].centre.x(), 10, 1e-9);
    EXPECT_EQ(circles[0].radius, 5);

    const std::vector<Hatch> fills = shapesOf<Hatch>(drawing);
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(fills[0].loops.size(), 1u);
    EXPECT_EQ(fills[0].loops[0].size(), 4u);
    EXPECT_EQ(drawing.model().back().color, Color::of(qRgb(0, 128, 255)));
}

TEST(HpglReader, LabelsEndAtTheirTerminatorAndScalingMapsUserUnits)
{
    const Drawing drawing =
        readHpgl("IN;SI0.2,0.3;DI0,1;PU400,400;LBMoteur\x03"
                 "DT@;LO5;LBM1@IP0,0,4000,4000;SC0,100,0,100;PU50,50;PD100,50;");
    const std::vector<Text> texts = shapesOf<Text>(drawing);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Moteur");
    EXPECT_EQ(texts[0].position, QPointF(10, 10));
    EXPECT_EQ(texts[0].height, 3);
    EXPECT_EQ(texts[0].angle, 90);
    EXPECT_EQ(texts[1].text, "M1");
    EXPECT_EQ(texts[1].hAlign, HAlign::Centre);
    EXPECT_EQ(texts[1].vAlign, VAlign::Middle);

    const std::vector<Polyline> runs = shapesOf<Polyline>(drawing);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(pointsOf(runs[0]), (QPolygonF{{50, 50}, {100, 50}})) << "100 user units = 4000 steps";
}

TEST(HpglReader, PrinterEscapesAndDamageAreSkippedButNothingAtAllIsRefused)
{
    const Drawing drawing =
        readHpgl("\x1b%-1BIN;SP1;PU0,0;PD400,x,0,400;PDnan,4;\x1b%0A;PU;PD40,40,80,40;");
    EXPECT_FALSE(shapesOf<Polyline>(drawing).empty());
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
    for (const Polyline& run : shapesOf<Polyline>(read))
        points += pointsOf(run);
    ASSERT_GE(points.size(), 3);
    const QRectF box = points.boundingRect();
    EXPECT_NEAR(box.width(), 40, 0.05);
    EXPECT_NEAR(box.height(), 20, 0.05);
}

} // namespace quimbel::cad
