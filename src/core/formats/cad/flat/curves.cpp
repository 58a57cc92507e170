/*
 * Turns ellipses, bulged polylines and splines into points to be joined by straight lines, with
 * helpers for angles and lengths. Ellipses are sampled by angle, polylines gain points along their
 * bulged sides, and splines are evaluated span by span. A spline with fewer than two control
 * points follows its fit points instead, through Bézier pieces that go back into the same
 * pointsOf. The indices in splinePoint rely on degreeOf and knotsOf agreeing, so a change to one
 * must suit the other.
 */
#include "core/formats/cad/flat/curves.h"

#include <QtMath>

#include <algorithm>
#include <array>

namespace quimbel::cad {
namespace {

// This sizes the arrays in splinePoint, and degreeOf keeps the degree within it.
constexpr int highestDegree = 15;

int segmentsFor(double degrees, int segmentsPerTurn)
{
    // Rounds up: at 64 segments per turn, 90 degrees take 16 and 100 take 18. The minimum of 1
    // lets callers divide by the result.
    return std::max(1, int(std::ceil(std::abs(degrees) / 360 * segmentsPerTurn)));
}

/// Appends the points between the two ends of a bulged side.
void appendBulge(QPolygonF& points, QPointF from, QPointF to, double bulge)
{
    constexpr double flattest = 1e-9;
    // The negated test also treats a NaN as a straight side.
    if (!(std::abs(bulge) > flattest))
        return;
    // With a bulge of 1 the last factor is 0, so the centre is the midpoint, and the sweep is 4 ×
    // 45 = 180 degrees. A negative bulge changes the sign of both.
    const QPointF centre = (from + to) / 2 + perpendicular(to - from) * (1 / bulge - bulge) / 4;
    const QPointF radius = from - centre;
    const double sweep = qRadiansToDegrees(4 * std::atan(bulge));
    const int count = segmentsFor(sweep, circleSegments);
    for (int i = 1; i < count; ++i) {
        const QPointF turn = directionOf(sweep * i / count);
        points << centre + radius * turn.x() + perpendicular(radius) * turn.y();
    }
}

/// De Boor's algorithm, for a parameter within the span that starts at that knot.
QPointF splinePoint(const Spline& spline, const std::vector<double>& knots, size_t span, double t)
{
    const size_t degree = size_t(degreeOf(spline));
    // Weights that do not match the control points in number are ignored.
    const bool rational = std::ssize(spline.weights) == spline.controlPoints.size();
    std::array<QPointF, highestDegree + 1> points;
    std::array<double, highestDegree + 1> weights;
    for (size_t i = 0; i <= degree; ++i) {
        weights[i] = rational ? spline.weights[span - degree + i] : 1;
        // Points are blended already multiplied by their weights, and the division at the end
        // undoes this.
        points[i] = spline.controlPoints[qsizetype(span - degree + i)] * weights[i];
    }
    for (size_t round = 1; round <= degree; ++round) {
        // Going downwards, points[i - 1] still holds the value of the previous round.
        for (size_t i = degree; i >= round; --i) {
            const double low = knots[span - degree + i];
            // The divisor is above 0: its two knots lie on either side of the span, and pointsOf
            // skips spans without length.
            const double share = (t - low) / (knots[span + 1 + i - round] - low);
            points[i] = points[i - 1] * (1 - share) + points[i] * share;
            weights[i] = weights[i - 1] * (1 - share) + weights[i] * share;
        }
    }
    return weights[degree] > 0 ? points[degree] * (1 / weights[degree]) : points[degree];
}

/// A Catmull-Rom curve, which is close to what CAD programs fit through the same points.
QPolygonF curveThrough(const QPolygonF& fit, bool closed, int segmentsPerSpan)
{
    const qsizetype count = fit.size();
    if (count < 3)
        return fit;
    // A closed curve wraps round to find neighbours; an open one repeats its end points.
    const auto at = [&](qsizetype i) {
        return fit[closed ? (i + count) % count : std::clamp<qsizetype>(i, 0, count - 1)];
    };
    QPolygonF points;
    points << fit.front();
    for (qsizetype i = 0; i < (closed ? count : count - 1); ++i) {
        // Control points lie a sixth of the way between the neighbours: for 0, 6 and 12 on a line,
        // the curve leaves 6 towards 6 + 12 / 6 = 8.
        const QPointF leaving = at(i) + (at(i + 1) - at(i - 1)) / 6;
        const QPointF arriving = at(i + 1) - (at(i + 2) - at(i)) / 6;
        const Spline bezier{QList<QPointF>{at(i), leaving, arriving, at(i + 1)}};
        // The first point of each piece is the last of the one before.
        points << pointsOf(bezier, segmentsPerSpan).mid(1);
    }
    return points;
}

} // namespace

double sweepOf(double start, double end)
{
    constexpr double rounding = 1e-6;
    // From 350 to 10 degrees the inner remainder is -340, and adding 360 gives 20. Equal angles
    // give 0, which is returned as a full turn.
    const double sweep = std::fmod(std::fmod(end - start, 360) + 360, 360);
    return sweep > rounding && sweep < 360 - rounding ? sweep : 360;
}

QPointF directionOf(double degrees)
{
    const double radians = qDegreesToRadians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

double lengthOf(QPointF vector)
{
    return std::hypot(vector.x(), vector.y());
}

double angleOf(QPointF vector)
{
    return qRadiansToDegrees(std::atan2(vector.y(), vector.x()));
}

QPolygonF pointsOf(const Ellipse& ellipse, int segmentsPerTurn)
{
    const double sweep = sweepOf(ellipse.start, ellipse.end);
    const int count = segmentsFor(sweep, segmentsPerTurn);
    const QPointF minorAxis = perpendicular(ellipse.majorAxis) * ellipse.ratio;
    QPolygonF points;
    points.reserve(count + 1);
    for (int i = 0; i <= count; ++i) {
        const QPointF turn = directionOf(ellipse.start + sweep * i / count);
        points << ellipse.centre + ellipse.majorAxis * turn.x() + minorAxis * turn.y();
    }
    // Rounding in the sine and cosine could leave a gap. The exact comparison works because
    // sweepOf returns 360 itself for a full turn.
    if (sweep == 360)
        points.back() = points.front();
    return points;
}

std::optional<BulgeArc> arcOfBulge(QPointF from, QPointF to, double bulge)
{
    if (bulge == 0 || !std::isfinite(bulge) || from == to)
        return std::nullopt;
    const auto direction = [](QPointF from, QPointF to) {
        const double degrees = angleOf(to - from);
        // atan2 gives -180 to 180, so negative angles move up by a turn.
        return degrees < 0 ? degrees + 360 : degrees;
    };
    const QPointF centre = (from + to) / 2 + perpendicular(to - from) * (1 / bulge - bulge) / 4;
    BulgeArc arc{centre, lengthOf(from - centre), direction(centre, from), direction(centre, to)};
    // A negative bulge turns clockwise from the first point.
    if (bulge < 0)
        std::swap(arc.start, arc.end);
    return arc;
}

QPolygonF pointsOf(const Spline& spline, int segmentsPerSpan)
{
    segmentsPerSpan = std::max(segmentsPerSpan, 1);
    if (spline.controlPoints.size() < 2)
        return curveThrough(spline.fitPoints, spline.closed, segmentsPerSpan);

    const std::vector<double> knots = knotsOf(spline);
    QPolygonF points;
    for (size_t span = size_t(degreeOf(spline)); span < size_t(spline.controlPoints.size());
         ++span) {
        const double length = knots[span + 1] - knots[span];
        // Repeated knots make spans without length, which add nothing. After the first points,
        // each span starts at 1, as its start is already there.
        for (int i = points.isEmpty() ? 0 : 1; length > 0 && i <= segmentsPerSpan; ++i)
            points << splinePoint(spline, knots, span, knots[span] + length * i / segmentsPerSpan);
    }
    return points;
}

QPolygonF pointsOf(const std::vector<Vertex>& vertices, bool closed)
{
    QPolygonF points;
    points.reserve(std::ssize(vertices) + 1);
    for (size_t i = 0; i < vertices.size(); ++i) {
        points << vertices[i].point;
        // The last vertex has a side only in a closed outline, where the remainder leads back to
        // the first; otherwise its bulge is ignored.
        if (closed || i + 1 < vertices.size())
            appendBulge(points, vertices[i].point, vertices[(i + 1) % vertices.size()].point,
                        vertices[i].bulge);
    }
    if (closed && !vertices.empty())
        points << vertices.front().point;
    return points;
}

int degreeOf(const Spline& spline)
{
    // A curve needs one control point more than its degree, so three points with degree 5 are
    // drawn with degree 2.
    return std::max(1,
                    std::min({spline.degree, highestDegree, int(spline.controlPoints.size()) - 1}));
}

std::vector<double> knotsOf(const Spline& spline)
{
    const int degree = degreeOf(spline);
    const int count = int(spline.controlPoints.size());
    // Stored knots serve only if their number fits the degree in use and they never decrease.
    if (std::ssize(spline.knots) == count + degree + 1 && std::ranges::is_sorted(spline.knots))
        return spline.knots;
    std::vector<double> knots;
    // Five points of degree 3 give 0 0 0 0 1 2 2 2 2. The repeated ends make the curve start and
    // stop at the outer control points.
    for (int i = 0; i <= count + degree; ++i)
        knots.push_back(std::max(0, std::min(i, count) - degree));
    return knots;
}

} // namespace quimbel::cad
