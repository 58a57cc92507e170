#include "core/render/canvas/line_clipping.h"

#include <algorithm>

namespace quimbel {
namespace {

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

std::optional<Span01> spanWithin(const QLineF& line, const QRectF& area)
{
    Span01 span;
    const QPointF delta = line.p2() - line.p1();
    if (!narrow(span, line.x1(), delta.x(), area.left(), area.right()) ||
        !narrow(span, line.y1(), delta.y(), area.top(), area.bottom()))
        return std::nullopt;
    return span;
}

QPointF pointAt(const QLineF& line, double t)
{
    if (t <= 0)
        return line.p1();
    if (t >= 1)
        return line.p2();
    return line.p1() + (line.p2() - line.p1()) * t;
}

} // namespace

std::optional<Dash> stretchWithin(const QLineF& line, const QRectF& area)
{
    const auto span = spanWithin(line, area);
    if (!span)
        return std::nullopt;
    const double length = line.length();
    return Dash{span->enter * length, span->leave * length};
}

QLineF partOf(const QLineF& line, const Dash& stretch)
{
    const double length = line.length();
    if (length == 0)
        return line;
    return {pointAt(line, stretch.from / length), pointAt(line, stretch.to / length)};
}

QList<QPolygonF> runsWithin(const QPolygonF& points, const QRectF& area)
{
    QList<QPolygonF> runs;
    if (points.size() == 1 && area.contains(points.constFirst()))
        runs.append(points);
    bool open = false;
    for (qsizetype index = 1; index < points.size(); ++index) {
        const QLineF side(points[index - 1], points[index]);
        const auto span = spanWithin(side, area);
        if (!span) {
            open = false;
            continue;
        }
        if (!open)
            runs.append(QPolygonF{pointAt(side, span->enter)});
        runs.last().append(pointAt(side, span->leave));
        open = span->leave >= 1;
    }
    return runs;
}

} // namespace quimbel
