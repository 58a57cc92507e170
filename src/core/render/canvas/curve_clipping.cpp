/*
 * Cuts an elliptic arc to a rectangle, and turns parts of it into lengths or points. Spans are
 * degrees travelled from the arc's start, rising from 0 whichever way it sweeps, so the sign of
 * the sweep matters only when converting to or from real angles. Clipping splits the arc at the
 * edges of the area and keeps the pieces inside; those spans can then be widened to quarter turns.
 * Device y grows downwards, hence the negated sine.
 */
#include "core/render/canvas/curve_clipping.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace quimbel {
namespace {

constexpr double fullTurn = 360;
constexpr double quarterTurn = 90;
/// An angle that falls on a quarter but for rounding stays there.
constexpr double quarterSlack = 1e-9;
/// Enough for the length of an ellipse to a small part of a dot over a turn.
constexpr int lengthStepsPerDegree = 2;
constexpr int fewestLengthSteps = 8;

double direction(const DeviceArc& arc)
{
    return arc.sweep < 0 ? -1 : 1;
}

// A sweep beyond a full turn counts as one turn, so no part is covered twice.
double extent(const DeviceArc& arc)
{
    return std::min(std::abs(arc.sweep), fullTurn);
}

/// Where an angle of the ellipse falls along the arc, in [0, 360).
double alongOf(const DeviceArc& arc, double radians)
{
    // An arc from 350 sweeping 40 meets angle 10 at 10 - 350 = -340, which wraps to 20. `fmod`
    // keeps the sign of its first operand, hence the correction below.
    const double along = direction(arc) * (qRadiansToDegrees(radians) - arc.start);
    const double wrapped = std::fmod(along, fullTurn);
    return wrapped < 0 ? wrapped + fullTurn : wrapped;
}

/// The angles along the arc at which the ellipse meets the edges of `area`, with both ends.
QList<double> crossings(const DeviceArc& arc, const QRectF& area)
{
    QList<double> angles{0, extent(arc)};
    const auto keep = [&](double radians) {
        const double along = alongOf(arc, radians);
        // Crossings beyond the end of the sweep belong to the ellipse but not to the arc.
        if (along < extent(arc))
            angles.append(along);
    };
    for (const double x : {area.left(), area.right()}) {
        const double cosine = (x - arc.centre.x()) / arc.rx;
        if (std::abs(cosine) <= 1) {
            // Each vertical edge meets the ellipse at two mirrored angles. An edge that only
            // touches it gives the same point twice, which callers must accept.
            keep(std::acos(cosine));
            keep(-std::acos(cosine));
        }
    }
    for (const double y : {area.top(), area.bottom()}) {
        const double sine = (arc.centre.y() - y) / arc.ry;
        if (std::abs(sine) <= 1) {
            keep(std::asin(sine));
            keep(M_PI - std::asin(sine));
        }
    }
    std::sort(angles.begin(), angles.end());
    return angles;
}

// The length travelled per radian, not per degree.
double speedAt(const DeviceArc& arc, double along)
{
    const double radians = qDegreesToRadians(arc.start + direction(arc) * along);
    return std::hypot(arc.rx * std::sin(radians), arc.ry * std::cos(radians));
}

} // namespace

// Tests the box of the whole ellipse, not of the swept part, so false does not prove that the arc
// leaves the area.
bool liesWithin(const DeviceArc& arc, const QRectF& area)
{
    const QPointF reach(arc.rx, arc.ry);
    return area.contains(QRectF(arc.centre - reach, arc.centre + reach));
}

QList<AngleSpan> spansWithin(const DeviceArc& arc, const QRectF& area)
{
    QList<AngleSpan> spans;
    // The crossings divide by both radii.
    if (arc.rx <= 0 || arc.ry <= 0)
        return spans;
    const QList<double> angles = crossings(arc, area);
    for (qsizetype index = 1; index < angles.size(); ++index) {
        const AngleSpan piece{angles[index - 1], angles[index]};
        // Between two neighbouring crossings the arc stays on one side of every edge, so its
        // midpoint decides for the whole piece. Repeated angles give empty pieces, which are
        // skipped.
        if (piece.to <= piece.from || !area.contains(pointAlong(arc, (piece.from + piece.to) / 2)))
            continue;
        // Exact equality is enough, as both ends are copies of the same list entry.
        if (!spans.isEmpty() && spans.last().to == piece.from)
            spans.last().to = piece.to;
        else
            spans.append(piece);
    }
    return spans;
}

// With a start of 20 and a sweep of 200, the span 30 to 100 covers angles 50 to 120. They widen to
// 0 and 180, which are -20 and 160 along the arc, and the lower end is held at 0: the result is 0
// to 160.
QList<AngleSpan> toQuarters(const DeviceArc& arc, const QList<AngleSpan>& spans)
{
    const double sense = direction(arc);
    const auto down = [&](double along) {
        const double angle = arc.start + sense * along;
        const double quarter = sense > 0 ? std::floor(angle / quarterTurn + quarterSlack)
                                         : std::ceil(angle / quarterTurn - quarterSlack);
        return std::max(0.0, sense * (quarter * quarterTurn - arc.start));
    };
    const auto up = [&](double along) {
        const double angle = arc.start + sense * along;
        const double quarter = sense > 0 ? std::ceil(angle / quarterTurn - quarterSlack)
                                         : std::floor(angle / quarterTurn + quarterSlack);
        return std::min(extent(arc), sense * (quarter * quarterTurn - arc.start));
    };
    QList<AngleSpan> widened;
    for (const AngleSpan& span : spans) {
        const AngleSpan wide{down(span.from), up(span.to)};
        // Widening can make separate spans meet or overlap. Comparing with the last one alone
        // relies on spans that arrive in rising order.
        if (!widened.isEmpty() && widened.last().to >= wide.from)
            widened.last().to = std::max(widened.last().to, wide.to);
        else
            widened.append(wide);
    }
    return widened;
}

QPointF pointAlong(const DeviceArc& arc, double along)
{
    const double radians = qDegreesToRadians(arc.start + direction(arc) * along);
    return arc.centre + QPointF(arc.rx * std::cos(radians), -arc.ry * std::sin(radians));
}

double lengthTo(const DeviceArc& arc, double along)
{
    // A circle has an exact length; an ellipse needs the numerical sum below.
    if (arc.rx == arc.ry)
        return arc.rx * qDegreesToRadians(along);
    // Simpson's rule over an even number of steps.
    const int steps = 2 * std::max(fewestLengthSteps, int(std::ceil(along * lengthStepsPerDegree)));
    // A span of 90 degrees takes 360 steps, and one of 3 degrees takes the minimum of 16.
    const double step = along / steps;
    double sum = speedAt(arc, 0) + speedAt(arc, along);
    for (int index = 1; index < steps; ++index)
        sum += (index % 2 == 1 ? 4 : 2) * speedAt(arc, index * step);
    // The step is in degrees but the speed is per radian, so the sum is converted at the end.
    return qDegreesToRadians(sum * step / 3);
}

QPolygonF pointsAlong(const DeviceArc& arc, const AngleSpan& span, double tolerance)
{
    const double radius = std::max(arc.rx, arc.ry);
    // The widest angle whose chord strays from a circle of the larger radius by no more than
    // `tolerance`. Radius 100 and tolerance 0.5 give about 11.5 degrees, so a quarter turn takes 8
    // steps and 9 points. Both values must be positive; a tolerance above the radius is capped at
    // half a turn.
    const double chord = qRadiansToDegrees(2 * std::acos(std::max(0.0, 1 - tolerance / radius)));
    const int steps = std::max(1, int(std::ceil((span.to - span.from) / chord)));
    QPolygonF points;
    points.reserve(steps + 1);
    for (int index = 0; index <= steps; ++index)
        points.append(pointAlong(arc, span.from + (span.to - span.from) * index / steps));
    return points;
}

} // namespace quimbel
