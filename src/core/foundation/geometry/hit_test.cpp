/*
 * Decides which part of a circle, segment or rectangle lies under a point. Rectangle searches list
 * the corners in a fixed order, try them first and then treat each side as a segment between
 * neighbouring corners. The index in that order is added to the first corner or side value of
 * `TPositionSD`.
 */
#include "core/foundation/geometry/hit_test.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/transform.h"

#include <array>

namespace quimbel {
namespace {

constexpr int cornerCount = 4;

std::array<TPoint, cornerCount> cornersInHandleOrder(TPoint a, TPoint b)
{
    return {a, {a.X, b.Y}, b, {b.X, a.Y}};
}

} // namespace

bool PointSurCercle(TPoint point, TPoint a, TPoint b)
{
    const TPoint centre = MilieuDeuxPoints(a, b);
    // Half the width of the box; it is positive only if `a` is on the left. A width of 200 gives a
    // radius of 100 and accepts distances from 95 to 105.
    const double radius = double(centre.X) - a.X;
    return std::abs(DistancePoints(centre, point) - radius) <= radius / 20;
}

std::optional<TPositionSD> DistanceSegmentMin(TPoint a, TPoint b, TPoint point, double& best)
{
    if (a == b)
        return std::nullopt;

    std::optional<TPositionSD> part;
    const auto reaches = [&best](double distance) {
        const bool near = distance <= best;
        best = std::min(best, distance);
        return near;
    };
    // Each success lowers `best`, so the second end wins only if it is at least as near as the
    // first.
    if (reaches(DistancePoints(point, a)))
        part = TPositionSD::pBout1;
    if (reaches(DistancePoints(point, b)))
        part = TPositionSD::pBout2;
    // The distance is tested before `!part` so that `best` drops even when an end has won. From
    // (0, 0) to (100, 0) with `best` at 10, the point (3, 4) gives `pBout1` and leaves `best` at
    // 4.
    if (reaches(DistancePointSegment(a, b, point)) && !part)
        part = TPositionSD::pEntre;
    return part;
}

std::optional<TPositionSD> ChercherCoinRectangle(TPoint point, TPoint a, TPoint b, double tolerance)
{
    const auto corners = cornersInHandleOrder(a, b);
    for (int i = 0; i < cornerCount; ++i) {
        if (DistancePoints(point, corners[i]) <= tolerance)
            return TPositionSD(int(TPositionSD::angle1) + i);
    }
    return std::nullopt;
}

std::optional<TPositionSD> ChercherPoigneeRectangle(TPoint point, TPoint a, TPoint b,
                                                    double tolerance)
{
    if (const auto corner = ChercherCoinRectangle(point, a, b, tolerance))
        return corner;
    const auto corners = cornersInHandleOrder(a, b);
    for (int i = 0; i < cornerCount; ++i) {
        // The first side within reach wins, not the nearest. A miss leaves `tolerance` unchanged
        // for the next side, and a side of no length is passed over. The modulo closes the outline
        // from the fourth corner to the first.
        if (DistanceSegmentMin(corners[i], corners[(i + 1) % cornerCount], point, tolerance))
            return TPositionSD(int(TPositionSD::cote1) + i);
    }
    return std::nullopt;
}

} // namespace quimbel
