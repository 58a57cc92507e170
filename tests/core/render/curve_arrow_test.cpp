#include "core/formats/cad/vector/drawing_recorder.h"
#include "core/model/drawing/curve.h"
#include "core/render/drawing/outline_painter.h"

#include <QLineF>
#include <QPainter>

#include <cmath>

#include <gtest/gtest.h>

namespace quimbel {
namespace {

constexpr double near = 1e-6;

/// What the painter leaves of a curve: the curve itself and the outlines of its heads.
struct RecordedCurve {
    QPolygonF controlPoints;
    std::vector<QPolygonF> heads;
};

RecordedCurve recorded(const TCourbe& curve)
{
    cad::DrawingRecorder recorder({3000, 3000});
    QPainter painter(&recorder);
    paint(PaintContext(painter, {}, {}), curve);
    painter.end();
    RecordedCurve result;
    for (const cad::Entity& entity : recorder.drawing().model()) {
        if (const auto* spline = std::get_if<cad::Spline>(&entity.shape))
            result.controlPoints = spline->controlPoints;
        if (const auto* outline = std::get_if<cad::Polyline>(&entity.shape)) {
            QPolygonF corners;
            for (const cad::Vertex& vertex : outline->vertices)
                corners << vertex.point;
            result.heads.push_back(corners);
        }
    }
    return result;
}

/// The head whose tip is at that end, with its two other corners.
std::optional<std::array<QPointF, 3>> headAt(const RecordedCurve& curve, QPointF end)
{
    for (const QPolygonF& head : curve.heads) {
        std::vector<QPointF> base;
        bool tipped = false;
        for (const QPointF corner : head.toList().mid(0, 3)) {
            if (QLineF(corner, end).length() < near)
                tipped = true;
            else
                base.push_back(corner);
        }
        if (tipped && base.size() == 2)
            return std::array{end, base[0], base[1]};
    }
    return std::nullopt;
}

/// Checks that the head at an end points where the curve runs as it reaches that end, and has
/// the size of a head: twice its half-width long.
void expectHeadAlong(const RecordedCurve& curve, int end, double halfWidth)
{
    const QPolygonF& points = curve.controlPoints;
    ASSERT_EQ(points.size(), 4);
    const QPolygonF inwards = end == 1 ? points : QPolygonF(points.rbegin(), points.rend());
    const QPointF tip = inwards[0];
    // A control point on its end gives no direction: the curve leaves towards the next one.
    const QPointF inner = QLineF(inwards[1], tip).length() > near ? inwards[1] : inwards[2];
    const auto head = headAt(curve, tip);
    ASSERT_TRUE(head.has_value()) << "no head at end " << end;
    const QPointF baseCentre = ((*head)[1] + (*head)[2]) / 2;
    const QLineF axis(baseCentre, tip);
    const QLineF arrival(inner, tip);
    EXPECT_NEAR(std::remainder(axis.angleTo(arrival), 360), 0, 0.01) << "end " << end;
    EXPECT_NEAR(axis.length(), 2 * halfWidth, near);
    EXPECT_NEAR(QLineF((*head)[1], (*head)[2]).length(), 2 * halfWidth, near);
}

TEST(CurveArrows, AHeadPointsAlongTheCurveWhereItEnds)
{
    struct Case {
        const char* name;
        TPoint a1, pc1, pc2, a2;
    };
    const Case cases[] = {
        {"down and left", {24000, 12000}, {22824, 14024}, {21976, 13176}, {20800, 15200}},
        {"to the right", {2000, 2000}, {3000, 1000}, {4000, 3000}, {5000, 3000}},
        {"to the left", {5000, 3000}, {4000, 1000}, {3000, 2000}, {2000, 2000}},
        {"straight up", {3000, 6000}, {5000, 5000}, {3000, 4000}, {3000, 2000}},
        {"straight down", {3000, 2000}, {1000, 3000}, {3000, 4000}, {3000, 6000}},
        {"control points on the ends", {2000, 2000}, {2000, 2000}, {5000, 5000}, {5000, 5000}},
    };
    constexpr int halfWidth = 200;
    // At 20 sheet units to the recorder's.
    constexpr double recordedHalfWidth = halfWidth / 20.0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TCourbe curve(test.a1, test.a2);
        curve.Pc1 = test.pc1;
        curve.Pc2 = test.pc2;
        curve.Extrem1 = {TCourbeTypeExtremite::beFleche01, halfWidth};
        curve.Extrem2 = {TCourbeTypeExtremite::beFleche02, halfWidth};
        const RecordedCurve painted = recorded(curve);
        expectHeadAlong(painted, 1, recordedHalfWidth);
        expectHeadAlong(painted, 2, recordedHalfWidth);
    }
}

} // namespace
} // namespace quimbel
