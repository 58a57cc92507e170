#include "core/render/canvas/line_clipping.h"
#include "core/render/canvas/shapes.h"
#include "painted.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"

#include <gmock/gmock.h>

#include <algorithm>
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
            if (distance < best && picture.pixel(x, y) != qRgb(255, 255, 255)) {
                best = distance;
                nearest = {x, y};
            }
        }
    }
    QRect window(QPoint(), windowSize);
    window.moveCenter(nearest);
    window.moveLeft(std::clamp(window.left(), 0, pictureSize.width() - windowSize.width()));
    window.moveTop(std::clamp(window.top(), 0, pictureSize.height() - windowSize.height()));
    return window;
}

/// From the top left of the picture, far outside the window, across it, to far beyond.
void drawAcross(const PaintContext& context, const Stroke& stroke)
{
    const QPointF centre = context.view().unmap(QRectF(middleWindow).center());
    const QPointF step(context.pixel() * 7, 0);
    drawLine(context, {0, 0}, centre * 2, stroke);
    drawLine(context, {0, centre.y() + 3 * step.x()}, {centre.x() * 2, centre.y()}, stroke);
    drawPolyline(
        context,
        {{QPointF(0, centre.y() * 2), centre - step, centre + step, QPointF(centre.x() * 2, 0),
          QPointF(centre.x() * 2, centre.y() * 2), QPointF(centre.x() * 0.5, centre.y() * 0.6)}},
        stroke);
    drawPolygon(context,
                {{QPointF(0, centre.y() * 1.05), centre + step * 3, QPointF(centre.x() * 2, 0)}},
                stroke);
}

} // namespace

TEST(ClippedStrokes, AStretchIsCutAtTheEdgesOfTheArea)
{
    const QRectF area(0, 0, 10, 10);
    EXPECT_EQ(stretchWithin({-10, 5, 20, 5}, area, 1), (Dash{10, 20}));
    EXPECT_EQ(stretchWithin({2, 2, 8, 8}, area, 1), (Dash{0, QLineF(2, 2, 8, 8).length()}));
    EXPECT_EQ(stretchWithin({-10, -10, -1, 20}, area, 1), std::nullopt);
    EXPECT_EQ(stretchWithin({5, 25, 25, 5}, area, 1), std::nullopt);
}

TEST(ClippedStrokes, ACutEndFallsOnAWholeDotFromTheLowerEndAlongTheMainAxis)
{
    const QRectF area(0, 0, 10, 10);
    const auto cut = [&](const QLineF& line, double grain) {
        return partOf(line, *stretchWithin(line, area, grain), grain);
    };
    EXPECT_EQ(cut({-10.25, 5, 19.75, 5}, 1), QLineF(-0.25, 5, 10.75, 5));
    EXPECT_EQ(cut({3, -10.5, 5, 20.5}, 1).y1(), -0.5);
    EXPECT_EQ(cut({3, -10.5, 5, 20.5}, 1).y2(), 10.5);
    EXPECT_EQ(cut({-10.25, 5, 19.75, 5}, 0.5), QLineF(-0.25, 5, 10.25, 5));
    EXPECT_EQ(cut({19.75, 5, -10.25, 5}, 1), QLineF(10.75, 5, -0.25, 5));
    EXPECT_EQ(cut({19.6, 5, -10.4, 5}, 1), QLineF(10.6, 5, -0.4, 5));
}

TEST(ClippedStrokes, APolylineThatLeavesAndComesBackMakesTwoRuns)
{
    const QRectF area(0, 0, 10, 10);
    const QPolygonF inside{{{1, 1}, {9, 1}, {9, 9}}};
    EXPECT_EQ(runsWithin(inside, area, 1), QList<QPolygonF>{inside});

    const QPolygonF outAndBack{{{5, 5}, {5, 20}, {8, 20}, {8, 5}, {9, 5}}};
    EXPECT_EQ(
        runsWithin(outAndBack, area, 1),
        (QList<QPolygonF>{QPolygonF{{{5, 5}, {5, 10}}}, QPolygonF{{{8, 10}, {8, 5}, {9, 5}}}}));
    EXPECT_TRUE(runsWithin(QPolygonF{{{20, 20}, {30, 20}}}, area, 1).isEmpty());
}

TEST(ClippedStrokes, EveryStyleLooksTheSameCutOrWhole)
{
    const ViewTransform view{.scale = 0.4};
    for (int style = 0; style <= int(TStyloStyle::pPointBiColor); ++style) {
        for (const double width : {0.0, 20.0, 100.0}) {
            const Stroke stroke{.color = clBlue,
                                .width = width,
                                .style = TStyloStyle(style),
                                .dashes = {.Largeur1 = 70, .Largeur2 = 130}};
            expectSameThroughWindow(
                QString("style %1, width %2").arg(style).arg(width), middleWindow, view, {},
                [&](const PaintContext& context) { drawAcross(context, stroke); },
                width == 0 ? 0 : shadeTolerance);
        }
    }
}

TEST(ClippedStrokes, AZoomedFolioLooksTheSameCutOrWhole)
{
    const TSchema schema = everyKindSchematic();
    const ViewTransform view{.scale = 0.1};
    for (int folio = 0; folio < schema.folioCount(); ++folio) {
        const auto draw = [&](const PaintContext& context) { paintFolio(context, schema, folio); };
        const QRect window =
            windowOnInk(paintedThrough(QRect({}, pictureSize), false, view, editorView(), draw));
        expectSameThroughWindow(QString("folio %1").arg(folio + 1), window, view, editorView(),
                                draw);
        test::saveToGallery(paintedThrough(window, true, view, editorView(), draw),
                            QString("zoomed_folio_%1_window").arg(folio + 1));
    }
}

} // namespace quimbel
