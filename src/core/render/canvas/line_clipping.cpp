#include "core/render/canvas/line_clipping.h"

#include <algorithm>
#include <cmath>

namespace quimbel {
namespace {

/// A cut that falls on a grain but for rounding stays there, rather than moving a grain out.
constexpr double roundingSlack = 1e-9;

/// Parameters along a line, 0 at its start and 1 at its end.
struct Span01 {
    double enter = 0;
    double leave = 1;
};

/// Narrows `span` to where `start + t * delta` lies between `low` and `high`; false when empty.
bool narrow(Span01& span, double start, double delta, double low, double high)
{
    if (delta == 0)
        return start >= low && start <= high;
    double first = (low - start) / delta;
    double last = (high - start) / delta;
    if (first > last)
        std::swap(first, last);
    span.enter = std::max(span.enter, first);
    span.leave = std::min(span.leave, last);
    return span.enter <= span.leave;
}

bool isLevelish(const QLineF& line)
{
    return std::abs(line.dx()) >= std::abs(line.dy());
}

double mainCoordinate(const QLineF& line, QPointF point)
{
    return isLevelish(line) ? point.x() : point.y();
}

/// The end that a rasteriser starts a thin line from: the lower one along the main axis.
bool isDrawnFromEnd(const QLineF& line)
{
    return mainCoordinate(line, line.p2()) < mainCoordinate(line, line.p1());
}

/// Widens a span outwards to whole grains along the main axis, counted from the starting end.
Span01 toGrain(const QLineF& line, Span01 span, double grain)
{
    const double extent = std::max(std::abs(line.dx()), std::abs(line.dy()));
    if (extent <= grain)
        return {};
    const double step = grain / extent;
    const auto down = [step](double t) { return std::floor(t / step + roundingSlack) * step; };
    const auto up = [step](double t) { return std::ceil(t / step - roundingSlack) * step; };
    if (isDrawnFromEnd(line))
        return {std::max(0.0, 1 - up(1 - span.enter)), std::min(1.0, 1 - down(1 - span.leave))};
    return {std::max(0.0, down(span.enter)), std::min(1.0, up(span.leave))};
}

std::optional<Span01> spanWithin(const QLineF& line, const QRectF& area, double grain)
{
    Span01 span;
    if (!narrow(span, line.x1(), line.dx(), area.left(), area.right()) ||
        !narrow(span, line.y1(), line.dy(), area.top(), area.bottom()))
        return std::nullopt;
    return toGrain(line, span, grain);
}

/// Interpolated, then put back on the grain along the main axis, where rounding would have moved
/// it off.
QPointF pointAt(const QLineF& line, double t, double grain)
{
    if (t <= 0)
        return line.p1();
    if (t >= 1)
        return line.p2();
    QPointF point = line.p1() + (line.p2() - line.p1()) * t;
    const QPointF start = isDrawnFromEnd(line) ? line.p2() : line.p1();
    const auto onGrain = [grain](double from, double coordinate) {
        return from + std::round((coordinate - from) / grain) * grain;
    };
    if (isLevelish(line))
        point.setX(onGrain(start.x(), point.x()));
    else
        point.setY(onGrain(start.y(), point.y()));
    return point;
}

} // namespace

std::optional<Dash> stretchWithin(const QLineF& line, const QRectF& area, double grain)
{
    const auto span = spanWithin(line, area, grain);
    if (!span)
        return std::nullopt;
    const double length = line.length();
    return Dash{span->enter * length, span->leave * length};
}

QLineF partOf(const QLineF& line, const Dash& stretch, double grain)
{
    const double length = line.length();
    if (length == 0)
        return line;
    return {pointAt(line, stretch.from / length, grain), pointAt(line, stretch.to / length, grain)};
}

QList<QPolygonF> runsWithin(const QPolygonF& points, const QRectF& area, double grain)
{
    QList<QPolygonF> runs;
    if (points.size() == 1 && area.contains(points.constFirst()))
        runs.append(points);
    bool open = false;
    for (qsizetype index = 1; index < points.size(); ++index) {
        const QLineF side(points[index - 1], points[index]);
        const auto span = spanWithin(side, area, grain);
        if (!span) {
            open = false;
            continue;
        }
        if (!open)
            runs.append(QPolygonF{pointAt(side, span->enter, grain)});
        runs.last().append(pointAt(side, span->leave, grain));
        open = span->leave >= 1;
    }
    return runs;
}

} // namespace quimbel
