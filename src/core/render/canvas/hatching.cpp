/*
 * Fills an outline with ruled lines. When the context has a hatch sink, the outline goes to it
 * whole, in model units, and nothing is painted. Otherwise the lines are worked out for the
 * visible part of the outline's box only, and the painter's clip trims them to the shape.
 */
#include "core/render/canvas/hatching.h"

#include "core/render/canvas/hatch_sink.h"
#include "core/render/canvas/nib.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quimbel {
namespace {

constexpr double paperHatchStep = 200;
constexpr double paperHatchWidth = 10;
constexpr double viewHatchPixels = 8;
constexpr double closestHatchPixels = 4;

/// Calls `rule` for the multiples of `step`, counted from `start`, that lie in [from, to].
void forEachRule(double start, double step, double from, double to, auto&& rule)
{
    // Rounding up finds the first rule inside the range: from 10, with start 3 and step 4, k is 2
    // and the rule falls at 11.
    for (double k = std::ceil((from - start) / step); start + k * step <= to; ++k)
        rule(start + k * step);
}

/// The lines that cross `area`. They are counted from `corner`, so they scroll with the shape.
QList<QLineF> hatchLines(TBrushStyle style, QPointF corner, const QRectF& area, double step)
{
    using enum TBrushStyle;
    QList<QLineF> lines;
    const double height = area.height();
    const double drop = area.top() - corner.y();
    if (style == bsHorizontal || style == bsCross)
        forEachRule(corner.y(), step, area.top(), area.bottom(), [&](double y) {
            lines.append({area.left(), y, area.right(), y});
        });
    if (style == bsVertical || style == bsCross)
        forEachRule(corner.x(), step, area.left(), area.right(), [&](double x) {
            lines.append({x, area.top(), x, area.bottom()});
        });
    // Diagonals are counted where they meet the top edge of `area`; the one through `corner` has
    // moved sideways by `drop` there. A line that enters through the left side meets that edge up
    // to `height` further left, so the range begins there.
    if (style == bsFDiagonal || style == bsDiagCross)
        forEachRule(corner.x() + drop, step, area.left() - height, area.right(), [&](double x) {
            lines.append({x, area.top(), x + height, area.bottom()});
        });
    if (style == bsBDiagonal || style == bsDiagCross)
        forEachRule(corner.x() - drop, step, area.left(), area.right() + height, [&](double x) {
            lines.append({x, area.top(), x - height, area.bottom()});
        });
    return lines;
}

} // namespace

void HachurerForme(const PaintContext& context, const QPainterPath& outline, const Fill& fill)
{
    const ViewTransform& view = context.view();
    if (context.hatchSink) {
        QList<QPolygonF> loops = outline.toSubpathPolygons(context.painter().worldTransform());
        for (QPolygonF& loop : loops)
            std::transform(loop.begin(), loop.end(), loop.begin(),
                           [&](QPointF point) { return view.unmap(point); });
        return context.hatchSink->takeHatch(loops, fill.style, context.color(fill.color));
    }
    const QRectF box = outline.boundingRect();
    const QRectF area = box & view.map(context.visibleArea()).adjusted(-1, -1, 1, 1);
    if (area.isEmpty())
        return;

    const Nib nib(context, {fill.color, context.screenItems ? 0 : paperHatchWidth});
    double step = context.screenItems ? viewHatchPixels : paperHatchStep * view.scale;
    // A whole number of dots between lines keeps the gaps even: with a dot of 0.5, a step of 5.3
    // becomes 11 dots, or 5.5.
    if (context.isRaster())
        step = std::round(std::max(step, closestHatchPixels) / nib.dot()) * nib.dot();

    QPainter& painter = context.painter();
    painter.save();
    // A clip already in force still holds, so the lines stay within both it and the outline.
    painter.setClipPath(outline, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.setPen(nib.pen(fill.color, Qt::SquareCap));
    // The count starts from the corner of the whole box, not of `area`, which changes as the view
    // scrolls and would make the lines slide over the shape.
    painter.drawLines(hatchLines(fill.style, nib.map(view.unmap(box.topLeft())), area, step));
    painter.restore();
}

} // namespace quimbel
