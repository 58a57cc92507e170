/*
 * Cuts shapes to a rectangle. Lines and circles are flattened to points, each segment is reduced
 * to its part inside, and touching parts are joined again into open polylines. Filled loops go
 * another way: they are cut by the four sides in turn, so that they stay closed areas. In both
 * cases a shape whose box lies within the window is returned untouched, which keeps its true
 * curves.
 */
#include "core/formats/cad/hpgl/hpgl_window.h"

#include "core/formats/cad/flat/curves.h"

#include <optional>

namespace quimbel::cad {
namespace {

/// The part of a segment inside the window, by the parameters of its two ends.
std::optional<std::pair<double, double>> insideStretch(QPointF from, QPointF to,
                                                       const QRectF& window)
{
    const QPointF step = to - from;
    double enter = 0, leave = 1;
    // Each side narrows the stretch between enter and leave. For x running from -5 to 15 in a
    // window from 0 to 10, the left side gives enter = -5 / -20 = 0.25 and the right one leave =
    // 15 / 20 = 0.75.
    const auto limit = [&](double towards, double room) {
        // A segment parallel to this side never crosses it, so it passes or fails as a whole, and
        // the division below is avoided.
        if (towards == 0)
            return room >= 0;
        const double at = room / towards;
        if (towards < 0)
            enter = std::max(enter, at);
        else
            leave = std::min(leave, at);
        return enter <= leave;
    };
    if (limit(-step.x(), from.x() - window.left()) && limit(step.x(), window.right() - from.x()) &&
        limit(-step.y(), from.y() - window.top()) && limit(step.y(), window.bottom() - from.y()))
        return std::pair{enter, leave};
    return std::nullopt;
}

/// The runs of a flattened line that lie inside the window.
std::vector<QPolygonF> runsInside(const QPolygonF& points, const QRectF& window)
{
    std::vector<QPolygonF> runs;
    QPolygonF run;
    for (qsizetype index = 0; index + 1 < points.size(); ++index) {
        const QPointF from = points[index], to = points[index + 1];
        const auto stretch = insideStretch(from, to, window);
        if (!stretch)
            continue;
        const QPointF enter = from + (to - from) * stretch->first;
        const QPointF leave = from + (to - from) * stretch->second;
        // An entry point that equals the end of the run continues it; any other means that the
        // line had left the window, so the run is stored and a new one begins.
        if (run.isEmpty() || run.back() != enter) {
            if (run.size() >= 2)
                runs.push_back(run);
            run = {enter};
        }
        run << leave;
    }
    if (run.size() >= 2)
        runs.push_back(run);
    return runs;
}

// The strokes are open even when the points came from a closed shape, since a cut outline no
// longer closes.
std::vector<Shape> strokesOf(const QPolygonF& points, double width, const QRectF& window)
{
    std::vector<Shape> strokes;
    for (const QPolygonF& run : runsInside(points, window)) {
        Polyline polyline{{}, false, width};
        for (const QPointF point : run)
            polyline.vertices.push_back({point});
        strokes.emplace_back(std::move(polyline));
    }
    return strokes;
}

/// One side of the window at a time, as a filled area keeps its corners on the window's edge.
QPolygonF cutToSide(const QPolygonF& loop, const auto& inside, const auto& crossing)
{
    QPolygonF cut;
    for (qsizetype index = 0; index < loop.size(); ++index) {
        const QPointF from = loop[index];
        const QPointF to = loop[(index + 1) % loop.size()];
        // A corner inside is kept, and a side that changes from inside to outside or back adds its
        // crossing point. A loop wholly outside thus comes out empty, which the next cuts accept.
        if (inside(from))
            cut << from;
        if (inside(from) != inside(to))
            cut << crossing(from, to);
    }
    return cut;
}

QPolygonF cutToWindow(QPolygonF loop, const QRectF& window)
{
    // The divisor cannot be zero here: a crossing is asked for only when one end is inside and the
    // other is not, so their coordinates differ.
    const auto onX = [](QPointF from, QPointF to, double x) {
        return from + (to - from) * ((x - from.x()) / (to.x() - from.x()));
    };
    const auto onY = [](QPointF from, QPointF to, double y) {
        return from + (to - from) * ((y - from.y()) / (to.y() - from.y()));
    };
    loop = cutToSide(
        loop, [&](QPointF p) { return p.x() >= window.left(); },
        [&](QPointF a, QPointF b) { return onX(a, b, window.left()); });
    loop = cutToSide(
        loop, [&](QPointF p) { return p.x() <= window.right(); },
        [&](QPointF a, QPointF b) { return onX(a, b, window.right()); });
    loop = cutToSide(
        loop, [&](QPointF p) { return p.y() >= window.top(); },
        [&](QPointF a, QPointF b) { return onY(a, b, window.top()); });
    return cutToSide(
        loop, [&](QPointF p) { return p.y() <= window.bottom(); },
        [&](QPointF a, QPointF b) { return onY(a, b, window.bottom()); });
}

std::vector<Shape> clippedHatch(const Hatch& hatch, const QRectF& window)
{
    constexpr int fewestCorners = 3;
    Hatch cut = hatch;
    cut.loops.clear();
    for (const std::vector<Vertex>& loop : hatch.loops) {
        QPolygonF corners = pointsOf(loop, true);
        // cutToSide() joins the last corner to the first by itself, so the point that repeats the
        // start is dropped.
        corners.removeLast();
        const QPolygonF inside = cutToWindow(corners, window);
        // Fewer than three corners enclose no area.
        if (inside.size() < fewestCorners)
            continue;
        std::vector<Vertex>& kept = cut.loops.emplace_back();
        for (const QPointF corner : inside)
            kept.push_back({corner});
    }
    if (cut.loops.empty())
        return {};
    return {cut};
}

/// Unlike QRectF's own test, holds for a box of no height or width, as a level line has.
bool within(const QRectF& box, const QRectF& window)
{
    return box.left() >= window.left() && box.right() <= window.right() &&
           box.top() >= window.top() && box.bottom() <= window.bottom();
}

} // namespace

std::vector<Shape> clippedToWindow(const Shape& shape, const QRectF& window)
{
    if (const auto* polyline = std::get_if<Polyline>(&shape)) {
        const QPolygonF points = pointsOf(polyline->vertices, polyline->closed);
        if (within(points.boundingRect(), window))
            return {shape};
        return strokesOf(points, polyline->width, window);
    }
    if (const auto* circle = std::get_if<Circle>(&shape)) {
        const QPointF reach(circle->radius, circle->radius);
        if (within(QRectF(circle->centre - reach, circle->centre + reach), window))
            return {shape};
        // Two half turns, each with a bulge of 1, make the circle as vertices that can be
        // flattened like a polyline.
        const std::vector<Vertex> halves = {{circle->centre + QPointF(circle->radius, 0), 1},
                                            {circle->centre - QPointF(circle->radius, 0), 1}};
        return strokesOf(pointsOf(halves, true), 0, window);
    }
    if (const auto* hatch = std::get_if<Hatch>(&shape)) {
        // The box covers all loops together, so a hatch is cut as a whole as soon as one of its
        // loops reaches beyond the window.
        QRectF box;
        for (const std::vector<Vertex>& loop : hatch->loops)
            box |= pointsOf(loop, true).boundingRect();
        return within(box, window) ? std::vector<Shape>{shape} : clippedHatch(*hatch, window);
    }
    if (const auto* text = std::get_if<Text>(&shape))
        return within(QRectF(text->position, QSizeF()), window) ? std::vector<Shape>{shape}
                                                                : std::vector<Shape>{};
    // Other kinds of shape pass through uncut, wherever they lie.
    return {shape};
}

} // namespace quimbel::cad
