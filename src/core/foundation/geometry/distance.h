#pragma once

#include "core/foundation/geometry/point.h"

namespace quimbel {

/// Where a search for the nearest object starts.
inline constexpr double noDistance = 1.7e308;

double DistancePoints(TPoint p, TPoint q);
double DistanceReels(double x1, double y1, double x2, double y2);
double DistancePointSegment(TPoint a, TPoint b, TPoint point);

/// The direction from `p` to `q` in radians, from -π to π; positive down the sheet.
double AngleSegment(TPoint p, TPoint q);
double CosDegre(double degrees);
double SinDegre(double degrees);

/// Whether `p` is above `q`, or on its row and to its left: the reading order.
constexpr bool OrdreHautGauche(TPoint p, TPoint q)
{
    return p.Y != q.Y ? p.Y < q.Y : p.X < q.X;
}

/// The move from `p` to `q`, which Alt keeps vertical and Ctrl horizontal.
TPoint VecteurContraint(TPoint p, TPoint q, Qt::KeyboardModifiers keys);

} // namespace quimbel
