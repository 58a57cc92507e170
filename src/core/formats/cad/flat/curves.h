#pragma once

#include "core/formats/cad/entities.h"

#include <optional>

namespace quimbel::cad {

/// Sides of a whole circle, and of each span of a spline.
constexpr int circleSegments = 96;
constexpr int spanSegments = 16;

/// In ]0, 360].
double sweepOf(double start, double end);
QPointF directionOf(double degrees);
double lengthOf(QPointF vector);
double angleOf(QPointF vector);
/// A quarter turn anticlockwise.
inline QPointF perpendicular(QPointF vector)
{
    return {-vector.y(), vector.x()};
}

/// The circle arc that a bulged side of a polyline draws, anticlockwise from `start` to `end`
/// (degrees in [0, 360[); nothing for a straight side or one of no length.
struct BulgeArc {
    QPointF centre;
    double radius = 0;
    double start = 0, end = 0;
};
std::optional<BulgeArc> arcOfBulge(QPointF from, QPointF to, double bulge);

QPolygonF pointsOf(const Ellipse& ellipse, int segmentsPerTurn = circleSegments);
QPolygonF pointsOf(const Spline& spline, int segmentsPerSpan = spanSegments);
/// A closed outline ends with its first point.
QPolygonF pointsOf(const std::vector<Vertex>& vertices, bool closed);

/// The spline's own knots if they suit its control points, else uniform ones.
std::vector<double> knotsOf(const Spline& spline);
int degreeOf(const Spline& spline);

} // namespace quimbel::cad
