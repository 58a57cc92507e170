#pragma once

#include "core/foundation/geometry/point.h"

#include <algorithm>
#include <optional>

namespace quimbel {

/// Ends included. The segment is taken to lie on the row of `a`.
constexpr bool PointSurSegmentH(TPoint point, TPoint a, TPoint b)
{
    return point.Y == a.Y && std::min(a.X, b.X) <= point.X && point.X <= std::max(a.X, b.X);
}

constexpr bool PointSurSegmentV(TPoint point, TPoint a, TPoint b)
{
    return point.X == a.X && std::min(a.Y, b.Y) <= point.Y && point.Y <= std::max(a.Y, b.Y);
}

/// Within 5 % of the circle drawn in the box from `a`, on the left, to `b`.
bool PointSurCercle(TPoint point, TPoint a, TPoint b);

/// The part of a segment (`pBout1`, `pBout2` or `pEntre`) that is no farther than `best`, which
/// is lowered to its distance. An end within reach wins over the line.
std::optional<TPositionSD> DistanceSegmentMin(TPoint a, TPoint b, TPoint point, double& best);

/// `angle1` is `a`, `angle2` below or above it, `angle3` is `b`.
std::optional<TPositionSD> ChercherCoinRectangle(TPoint point, TPoint a, TPoint b,
                                                 double tolerance);
/// A corner or else a side; `cote1` runs from `angle1` to `angle2`, and so on round.
std::optional<TPositionSD> ChercherPoigneeRectangle(TPoint point, TPoint a, TPoint b,
                                                    double tolerance);

} // namespace quimbel
