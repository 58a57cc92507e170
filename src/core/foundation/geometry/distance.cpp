/*
 * Measures distances and angles between points in double precision, and restricts a move to one
 * axis according to the keys held.
 */
#include "core/foundation/geometry/distance.h"

#include <QtMath>

#include <cmath>

namespace quimbel {

double DistancePoints(TPoint p, TPoint q)
{
    return DistanceReels(p.X, p.Y, q.X, q.Y);
}

double DistanceReels(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double DistancePointSegment(TPoint a, TPoint b, TPoint point)
{
    // Converted before subtracting, so that distant coordinates cannot overflow an int.
    const double dx = double(b.X) - a.X;
    const double dy = double(b.Y) - a.Y;
    const double px = double(point.X) - a.X;
    const double py = double(point.Y) - a.Y;
    const double along = dx * px + dy * py;
    // `along` is the projection on the segment times its length. Two equal ends give 0 and return
    // here, so the division below never has a zero length.
    if (along <= 0)
        return DistancePoints(a, point);
    if (along >= dx * dx + dy * dy)
        return DistancePoints(b, point);
    // From (0,0) to (10,0), the point (4,3) has `along` 40, between 0 and 100, and lies at 30 / 10
    // = 3.
    return std::abs(dx * py - dy * px) / DistancePoints(a, b);
}

double AngleSegment(TPoint p, TPoint q)
{
    return std::atan2(double(q.Y) - p.Y, double(q.X) - p.X);
}

double CosDegre(double degrees)
{
    return std::cos(qDegreesToRadians(degrees));
}

double SinDegre(double degrees)
{
    return std::sin(qDegreesToRadians(degrees));
}

TPoint VecteurContraint(TPoint p, TPoint q, Qt::KeyboardModifiers keys)
{
    const TPoint move = q - p;
    // Alt cancels the horizontal part and Control the vertical one; both together leave no move.
    return {keys & Qt::AltModifier ? 0 : move.X, keys & Qt::ControlModifier ? 0 : move.Y};
}

} // namespace quimbel
