/*
 * Holds the cutting of strokes to the visible area to one rule: what the window shows must not
 * change. Some tests call the cutting functions with small numbers and check the stretches, runs
 * and angle spans that come back. Others paint the same strokes twice on a large picture, with and
 * without a clip rectangle on the painter, copy out the window and compare the dots. Circles far
 * larger than the picture are held to the true circle or to the expected fill instead.
 */
#include "core/render/canvas/curve_clipping.h"
#include "core/render/canvas/line_clipping.h"
#include "core/render/canvas/shapes.h"
#include "painted.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"

#include <gmock/gmock.h>

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quimbel {
namespace {

/// A picture much larger than the window it is looked at through, so that what the window cuts
/// away lies whole on the picture.
constexpr QSize pictureSize(3000, 2100);
constexpr QSize windowSize(480, 320);
constexpr QRect middleWindow(QPoint(1300, 900), windowSize);

/// Where a wide line is cut, the rasteriser meets its antialiased edges at points a few bits away
/// and may shade them a few levels apart, as it does when it clips to a window itself. A line one
/// dot wide is left to the rasteriser, and comes out the same.
constexpr int shadeTolerance = 4;

// The clip rectangle is the one difference between a cut and a whole picture; size, view and
// options are shared. It is set on the painter before the context is built. Only the window is
// copied out, so ink elsewhere has no effect on a comparison.
QImage paintedThrough(QRect window, bool clipped, ViewTransform view, const PaintOptions& options,
                      auto&& draw)
{
    QImage image(pictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (clipped)
        painter.setClipRect(window);
    draw(PaintContext(painter, view, options));
    return image.copy(window);
}

/// The largest difference of a colour channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The channels are compared one by one, so (255, 255, 255) against (250, 252, 255)
            // counts as 5, not as the sum 8.
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

/// What the window shows is the same whether the strokes were cut to it or drawn whole.
void expectSameThroughWindow(const QString& name, QRect window, ViewTransform view,
                             const PaintOptions& options, auto&& draw,
                             int tolerance = shadeTolerance)
{
    const QImage whole = paintedThrough(window, false, view, options, draw);
    const QImage cut = paintedThrough(window, true, view, options, draw);
    // Two blank pictures would also be equal, so a case whose strokes miss the window has to fail.
    // ASSERT leaves only this helper, and the caller goes on with its next case.
    ASSERT_FALSE(inkBox(whole).isNull()) << name.toStdString();
    EXPECT_LE(largestDifference(whole, cut), tolerance) << name.toStdString();
}

/// A window on the inked dot nearest the middle of the ink, within the picture.
QRect windowOnInk(const QImage& picture)
{
    const QPoint middle = inkBox(picture).center();
    QPoint nearest = middle;
    int best = std::numeric_limits<int>::max();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int distance = (QPoint(x, y) - middle).manhattanLength();
            // The distance is tested first, which spares reading dots that could not win. Among
            // dots equally near, the first in reading order stays.
            if (distance < best && picture.pixel(x, y) != qRgb(255, 255, 255)) {
                best = distance;
                nearest = {x, y};
            }
        }
    }
    QRect window(QPoint(), windowSize);
    window.moveCenter(nearest);
    // Keeps the window on the picture, with left at most 3000 - 480 = 2520 and top at most 2100 -
    // 320 = 1780. Beyond the edge a copy would bring back black dots, which are not part of the
    // drawing.
    window.moveLeft(std::clamp(window.left(), 0, pictureSize.width() - windowSize.width()));
    window.moveTop(std::clamp(window.top(), 0, pictureSize.height() - windowSize.height()));
    return window;
}

/// From the top left of the picture, far outside the window, across it, to far beyond.
void drawAcross(const PaintContext& context, const Stroke& stroke)
{
    const QPointF centre = context.view().unmap(QRectF(middleWindow).center());
    // Seven dots in model units, so the details near the centre keep their size in the window at
    // any scale.
    const QPointF step(context.pixel() * 7, 0);
    // From the origin to twice the centre, so the line passes exactly through the middle of the
    // window.
    drawLine(context, {0, 0}, centre * 2, stroke);
    // Almost level: it drops 21 dots over the whole width, so its shade changes slowly along the
    // window, and a shifted cut would show.
    drawLine(context, {0, centre.y() + 3 * step.x()}, {centre.x() * 2, centre.y()}, stroke);
    // The line enters, has a level piece of 14 dots at the centre, leaves towards the top right
    // and comes back in on the last segment. The window therefore sees two separate runs, and
    // dashes have to go on correctly over the part between them.
    drawPolyline(
        context,
        {{QPointF(0, centre.y() * 2), centre - step, centre + step, QPointF(centre.x() * 2, 0),
          QPointF(centre.x() * 2, centre.y() * 2), QPointF(centre.x() * 0.5, centre.y() * 0.6)}},
        stroke);
    // Two edges meet 21 dots right of the centre. The closing edge, from the top right back to the
    // left, passes above the window.
    drawPolygon(context,
                {{QPointF(0, centre.y() * 1.05), centre + step * 3, QPointF(centre.x() * 2, 0)}},
                stroke);
}

struct CurveAcross {
    const char* name;
    // A plain function pointer, which the lambdas of the table can become because they capture
    // nothing.
    void (*draw)(const PaintContext& context, const Stroke& stroke);
};

// Offset and radii are in dots from the window's centre and are turned into model units here, so a
// case crosses the window in the same way at any scale.
QRectF aroundWindow(const PaintContext& context, QPointF offset, double rx, double ry)
{
    const QPointF centre = context.view().unmap(QRectF(middleWindow).center());
    const QPointF middle = centre + offset * context.pixel();
    const QPointF reach = QPointF(rx, ry) * context.pixel();
    return {middle - reach, middle + reach};
}

// The radius is given in dots and taken back from the box in model units; start and sweep are
// degrees and pass through unchanged.
ArcShape arcAroundWindow(const PaintContext& context, QPointF offset, double radius, double start,
                         double sweep)
{
    const QRectF box = aroundWindow(context, offset, radius, radius);
    return {box.center(), box.width() / 2, start, sweep};
}

/// Curves of up to a few windows across that cross the window several times, one wholly within
/// it, and a filled one all round it that never crosses it.
const CurveAcross curvesAcross[] = {
    {"filled round the window",
     [](const PaintContext& context, const Stroke& stroke) {
         // The farthest corner of the window is about 288 dots from its centre, well inside the
         // radius of 700, so only the fill is seen.
         drawEllipse(context, aroundWindow(context, {}, 700, 700), stroke, Fill::solid(clYellow));
     }},
    {"across the bottom",
     [](const PaintContext& context, const Stroke& stroke) {
         // The circle's top is 300 - 250 = 50 dots above the window's centre, and its sides go out
         // through the bottom edge, 160 below the centre.
         drawEllipse(context, aroundWindow(context, {0, 250}, 300, 300), stroke);
     }},
    {"ellipse across the sides",
     [](const PaintContext& context, const Stroke& stroke) {
         // The lowest point is 200 - 50 = 150 dots below the centre, just inside the edge at 160,
         // so the lower part goes out through both sides. The upper part stays above the window.
         drawEllipse(context, aroundWindow(context, {100, -50}, 900, 200), stroke);
     }},
    {"three windows wide",
     [](const PaintContext& context, const Stroke& stroke) {
         // The leftmost point is level with 300 dots below the window's centre, so the curve
         // enters at the bottom and leaves at the top, bending only slightly.
         drawEllipse(context, aroundWindow(context, {1000, 300}, 1000, 1000), stroke);
     }},
    {"within",
     [](const PaintContext& context, const Stroke& stroke) {
         drawEllipse(context, aroundWindow(context, {}, 50, 50), stroke);
     }},
    {"arc counter-clockwise",
     [](const PaintContext& context, const Stroke& stroke) {
         drawArc(context, arcAroundWindow(context, {-600, -100}, 700, -30, 100), stroke);
     }},
    {"arc clockwise",
     [](const PaintContext& context, const Stroke& stroke) {
         // A negative sweep runs clockwise, here from 250 degrees down to -50, past the zero
         // angle.
         drawArc(context, arcAroundWindow(context, {200, 100}, 260, 250, -300), stroke);
     }},
};

/// How far the ink of `picture` strays from the circle of `radius` about `centre`, in dots.
double farthestFromCircle(const QImage& picture, QPointF centre, double radius)
{
    double farthest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            // A dot is measured from its middle, half a dot in from its corner. A blank picture
            // yields 0, so callers have to check for ink first.
            const QPointF dot(x + 0.5, y + 0.5);
            farthest = std::max(farthest, std::abs(QLineF(centre, dot).length() - radius));
        }
    }
    return farthest;
}

/// A stroke of every line style at each width that the tests hold, with the name of the case.
void forEveryStroke(auto&& check)
{
    // Counts through the enum's values from 0, so a style added after pPointBiColor is not covered
    // until this bound moves.
    for (int style = 0; style <= int(TStyloStyle::pPointBiColor); ++style) {
        // At the scale of 0.4 used with these strokes, the widths come to a hairline, 8 dots and
        // 40 dots.
        for (const double width : {0.0, 20.0, 100.0}) {
            const Stroke stroke{.color = clBlue,
                                .width = width,
                                .style = TStyloStyle(style),
                                .dashes = {.Largeur1 = 70, .Largeur2 = 130}};
            check(stroke, QString("style %1, width %2").arg(style).arg(width));
        }
    }
}

} // namespace

TEST(ClippedStrokes, AStretchIsCutAtTheEdgesOfTheArea)
{
    const QRectF area(0, 0, 10, 10);
    // A stretch is given as distances from the line's start: x = 0 is reached after 10 and x = 10
    // after 20.
    EXPECT_EQ(stretchWithin({-10, 5, 20, 5}, area, 1), (Dash{10, 20}));
    EXPECT_EQ(stretchWithin({2, 2, 8, 8}, area, 1), (Dash{0, QLineF(2, 2, 8, 8).length()}));
    EXPECT_EQ(stretchWithin({-10, -10, -1, 20}, area, 1), std::nullopt);
    // The line's bounding box overlaps the area, yet the line misses it: its points have x + y =
    // 30, while the area's nearest corner reaches only 20.
    EXPECT_EQ(stretchWithin({5, 25, 25, 5}, area, 1), std::nullopt);
}

TEST(ClippedStrokes, ACutEndFallsOnAWholeDotFromTheLowerEndAlongTheMainAxis)
{
    const QRectF area(0, 0, 10, 10);
    // The stretch is dereferenced without a check, so each line given here has to cross the area.
    const auto cut = [&](const QLineF& line, double grain) {
        return partOf(line, *stretchWithin(line, area, grain), grain);
    };
    // Cuts move outwards to whole grains counted from the lower end. The area starts 10.25 along
    // the line, rounded down to 10, giving -0.25; it ends at 20.25, rounded up to 21, giving
    // 10.75.
    EXPECT_EQ(cut({-10.25, 5, 19.75, 5}, 1), QLineF(-0.25, 5, 10.75, 5));
    // This line is steeper than it is wide, so whole dots are counted along y: 10.5 goes down to
    // 10 and 20.5 up to 21.
    EXPECT_EQ(cut({3, -10.5, 5, 20.5}, 1).y1(), -0.5);
    EXPECT_EQ(cut({3, -10.5, 5, 20.5}, 1).y2(), 10.5);
    // With grain 0.5 the far cut at 20.25 goes up to 20.5 only, hence 10.25.
    EXPECT_EQ(cut({-10.25, 5, 19.75, 5}, 0.5), QLineF(-0.25, 5, 10.25, 5));
    // Drawn the other way, the line is cut at the same two points, with its ends swapped.
    EXPECT_EQ(cut({19.75, 5, -10.25, 5}, 1), QLineF(10.75, 5, -0.25, 5));
    EXPECT_EQ(cut({19.6, 5, -10.4, 5}, 1), QLineF(10.6, 5, -0.4, 5));
}

TEST(ClippedStrokes, APolylineThatLeavesAndComesBackMakesTwoRuns)
{
    const QRectF area(0, 0, 10, 10);
    const QPolygonF inside{{{1, 1}, {9, 1}, {9, 9}}};
    EXPECT_EQ(runsWithin(inside, area, 1), QList<QPolygonF>{inside});

    // The line leaves at (5, 10), turns outside and comes back at (8, 10). Joining the runs would
    // draw a stroke along the edge that the polyline does not have.
    const QPolygonF outAndBack{{{5, 5}, {5, 20}, {8, 20}, {8, 5}, {9, 5}}};
    EXPECT_EQ(
        runsWithin(outAndBack, area, 1),
        (QList<QPolygonF>{QPolygonF{{{5, 5}, {5, 10}}}, QPolygonF{{{8, 10}, {8, 5}, {9, 5}}}}));
    EXPECT_TRUE(runsWithin(QPolygonF{{{20, 20}, {30, 20}}}, area, 1).isEmpty());
}

TEST(ClippedStrokes, EveryStyleLooksTheSameCutOrWhole)
{
    const ViewTransform view{.scale = 0.4};
    // Hairlines must match to the last shade, while wider strokes get the usual tolerance.
    forEveryStroke([&](const Stroke& stroke, const QString& name) {
        expectSameThroughWindow(
            name, middleWindow, view, {},
            [&](const PaintContext& context) { drawAcross(context, stroke); },
            stroke.width == 0 ? 0 : shadeTolerance);
    });
}

TEST(ClippedStrokes, AZoomedFolioLooksTheSameCutOrWhole)
{
    const TSchema schema = everyKindSchematic();
    const ViewTransform view{.scale = 0.1};
    for (int folio = 0; folio < schema.folioCount(); ++folio) {
        const auto draw = [&](const PaintContext& context) { paintFolio(context, schema, folio); };
        // The folio is first painted whole to find a place with ink; a window on blank paper would
        // fail the comparison's own check.
        const QRect window =
            windowOnInk(paintedThrough(QRect({}, pictureSize), false, view, editorView(), draw));
        expectSameThroughWindow(QString("folio %1").arg(folio + 1), window, view, editorView(),
                                draw);
        test::saveToGallery(paintedThrough(window, true, view, editorView(), draw),
                            QString("zoomed_folio_%1_window").arg(folio + 1));
    }
}

} // namespace quimbel

namespace quimbel {

TEST(ClippedCurves, ACurveIsCutWhereItCrossesTheArea)
{
    const QRectF area(5, -20, 20, 40);
    // Crossings come out of trigonometry, so they are rounded to six decimals before the exact
    // comparison.
    const auto near = [](const QList<AngleSpan>& spans) {
        QList<AngleSpan> rounded = spans;
        for (AngleSpan& span : rounded)
            span = {std::round(span.from * 1e6) / 1e6, std::round(span.to * 1e6) / 1e6};
        return rounded;
    };
    // With radius 10, x reaches 5 at 60 degrees on either side of zero. The part inside passes the
    // zero angle and comes back as two spans.
    EXPECT_EQ(near(spansWithin({{0, 0}, 10, 10}, area)), (QList<AngleSpan>{{0, 60}, {300, 360}}));
    // Spans are counted from the arc's start along its sweep: going from 90 down to -90, the arc
    // is inside from 60 to -60, which is 30 to 150 on the way.
    EXPECT_EQ(near(spansWithin({{0, 0}, 10, 10, 90, -180}, area)), (QList<AngleSpan>{{30, 150}}));
    // On an ellipse the angle is that of x = 10 cos t, not the direction seen from the centre: x =
    // 5 gives t = 60, which is 15 after the start at 45.
    EXPECT_EQ(near(spansWithin({{0, 0}, 10, 20, 45, 90}, area)), (QList<AngleSpan>{{0, 15}}));
    // Positive angles turn towards smaller y, so this arc lies at negative y and misses an area
    // that starts at y = 5.
    EXPECT_EQ(near(spansWithin({{0, 0}, 10, 20, 45, 90}, {-20, 5, 40, 40})), (QList<AngleSpan>{}));
    EXPECT_TRUE(spansWithin({{15, 0}, 100, 100}, area).isEmpty()) << "round the area";
    EXPECT_TRUE(spansWithin({{60, 0}, 10, 10}, area).isEmpty());
    EXPECT_TRUE(liesWithin({{15, 0}, 5, 10}, area));
    EXPECT_FALSE(liesWithin({{15, 0}, 5, 30}, area));
}

TEST(ClippedCurves, ACutCurveIsWidenedToTheQuartersThatItTouches)
{
    const DeviceArc circle{{0, 0}, 10, 10};
    // The span from 80 to 100 touches two quarters, and quarters that meet are joined into 0 to
    // 180. The last span widens back to 270.
    EXPECT_EQ(toQuarters(circle, {{10, 20}, {80, 100}, {300, 360}}),
              (QList<AngleSpan>{{0, 180}, {270, 360}}));
    const DeviceArc clockwise{{0, 0}, 10, 10, 100, -150};
    // The arc runs from 100 down to -50, so quarters end after 10 and 100 on the way. The span
    // from 5 to 20 touches both the short first piece and the next.
    EXPECT_EQ(toQuarters(clockwise, {{5, 20}}), (QList<AngleSpan>{{0, 100}}));
    // The last piece stops where the arc does, at 150, instead of filling a whole quarter.
    EXPECT_EQ(toQuarters(clockwise, {{140, 150}}), (QList<AngleSpan>{{100, 150}}));
    EXPECT_EQ(toQuarters(clockwise, {{5, 20}, {140, 150}}), (QList<AngleSpan>{{0, 150}}));
}

TEST(ClippedCurves, EveryStyleLooksTheSameCutOrWhole)
{
    const ViewTransform view{.scale = 0.4};
    forEveryStroke([&](const Stroke& stroke, const QString& name) {
        for (const CurveAcross& curve : curvesAcross)
            expectSameThroughWindow(
                QString("%1, %2").arg(curve.name, name), middleWindow, view, {},
                [&](const PaintContext& context) { curve.draw(context, stroke); });
    });
    const Stroke stroke{.color = clBlue, .width = 20, .style = TStyloStyle::pDashDot};
    test::saveToGallery(paintedThrough(middleWindow, true, view, {},
                                       [&](const PaintContext& context) {
                                           for (const CurveAcross& curve : curvesAcross)
                                               curve.draw(context, stroke);
                                       }),
                        "clipped_curves_window");
}

/// Qt's own picture of a circle a hundred windows round strays from the circle by tens of dots,
/// so what is drawn of it is held to the true circle instead.
TEST(ClippedCurves, AHugeCircleIsDrawnOnTheTrueCircle)
{
    const ViewTransform view{.scale = 0.4};
    const QRect window({}, windowSize);
    const double radius = 1e6;
    // Where Qt's curve strays most, between the ends of its quarters.
    const double angle = qDegreesToRadians(20.0);
    // Places the circle so that its point at 20 degrees falls in the middle of the window. The
    // sine is negated because y grows downwards on the picture.
    const QPointF centre =
        QPointF(window.center()) - radius * QPointF(std::cos(angle), -std::sin(angle));
    forEveryStroke([&](const Stroke& stroke, const QString& name) {
        const QImage picture =
            paintedThrough(window, false, view, {}, [&](const PaintContext& context) {
                // The radius is in dots, and dividing by the scale gives the model length that the
                // view maps back to it: 1e6 / 0.4 = 2.5e6.
                const QPointF reach = QPointF(radius, radius) / view.scale;
                drawEllipse(context, {view.unmap(centre) - reach, view.unmap(centre) + reach},
                            stroke);
            });
        ASSERT_FALSE(inkBox(picture).isNull()) << name.toStdString();
        // Half the pen as drawn, at least one dot wide: width 20 becomes 8 dots and gives 4, width
        // 0 gives 0.5.
        const double halfPen = std::max(1.0, std::round(stroke.width * view.scale)) / 2;
        // Two more dots allow for soft edges and rounding. Only inked dots are measured, so the
        // gaps of dashed styles do not matter.
        EXPECT_LE(farthestFromCircle(picture, centre, radius), halfPen + 2) << name.toStdString();
        if (stroke.style == TStyloStyle::pDashDot && stroke.width == 20)
            test::saveToGallery(picture, "huge_circle_window");
    });
}

TEST(ClippedCurves, AFilledCircleRoundTheWindowFillsItWithNoOutline)
{
    const ViewTransform view{.scale = 0.4};
    const QImage picture =
        paintedThrough(middleWindow, true, view, {}, [&](const PaintContext& context) {
            const QPointF centre = view.unmap(QRectF(middleWindow).center());
            // The outline is tens of thousands of dots from the window, so blue in it would come
            // from cutting the fill's edge and stroking the cut. Two opposite corners and the
            // middle are looked at.
            drawEllipse(context, squareAround(centre, 1e5), {.color = clBlue, .width = 100},
                        Fill::solid(clYellow));
        });
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(windowSize.width() - 1, windowSize.height() - 1)})
        EXPECT_EQ(picture.pixel(corner), qRgb(255, 255, 0));
    EXPECT_EQ(picture.pixel(windowSize.width() / 2, windowSize.height() / 2), qRgb(255, 255, 0));
}

} // namespace quimbel
