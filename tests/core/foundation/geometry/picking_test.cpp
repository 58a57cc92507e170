/*
 * Checks the geometry behind picking with the mouse: distances to a segment, the handle or circle
 * under a point, and snapping to a grid and to zoom steps. The segment search also narrows a best
 * distance from one call to the next.
 */
#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/grid.h"
#include "core/foundation/geometry/hit_test.h"
#include "support/foundation/test_environment.h"

#include <gmock/gmock.h>

namespace quimbel {
namespace {

TEST(Picking, MeasuresToTheNearestPointOfASegment)
{
    EXPECT_EQ(DistancePointSegment({0, 0}, {100, 0}, {50, -7}), 7);
    EXPECT_EQ(DistancePointSegment({0, 0}, {100, 0}, {103, 4}), 5);
    // The cross product over the length: (400 * 190 - 300 * 170) / 500 = 50.
    EXPECT_DOUBLE_EQ(DistancePointSegment({0, 0}, {400, 300}, {170, 190}), 50);
    EXPECT_EQ(DistancePointSegment({1, 1}, {1, 1}, {4, 5}), 5);
}

TEST(Picking, PrefersAnEndWithinReachToTheLine)
{
    double best = 10;
    EXPECT_EQ(DistanceSegmentMin({0, 0}, {100, 0}, {96, 3}, best), TPositionSD::pBout2);
    EXPECT_EQ(best, 3);
    EXPECT_EQ(DistanceSegmentMin({0, 0}, {100, 0}, {50, 3}, best), TPositionSD::pEntre);
    EXPECT_FALSE(DistanceSegmentMin({0, 0}, {100, 0}, {50, 4}, best));
    // A segment without length is not found, even at distance 0.
    EXPECT_FALSE(DistanceSegmentMin({0, 0}, {0, 0}, {0, 0}, best));
}

TEST(Picking, NamesTheHandlesOfARectangle)
{
    using enum TPositionSD;
    const std::pair<TPoint, TPositionSD> cases[] = {
        {{2, 2}, angle1}, {{0, 99}, angle2},   {{200, 100}, angle3}, {{201, 0}, angle4},
        {{0, 50}, cote1}, {{100, 103}, cote2}, {{198, 50}, cote3},   {{100, 0}, cote4}};
    for (const auto& [point, handle] : cases)
        EXPECT_EQ(ChercherPoigneeRectangle(point, {0, 0}, {200, 100}, 5), handle);
    EXPECT_FALSE(ChercherPoigneeRectangle({100, 50}, {0, 0}, {200, 100}, 5));
    // The centre is (100, 100) and the radius 100, so 5 outside still counts and 6 does not.
    EXPECT_TRUE(PointSurCercle({100, -5}, {0, 0}, {200, 200}));
    EXPECT_FALSE(PointSurCercle({100, -6}, {0, 0}, {200, 200}));
}

TEST(Grid, SnapsTowardZeroAndStepsTheZoom)
{
    TPoint point{-150, 399};
    ArrondirPointAuPas(point, 100);
    EXPECT_EQ(point, (TPoint{-100, 300}));
    EXPECT_TRUE(EstAuPas(64, 63.5));
    EXPECT_FALSE(EstAuPas(401, 400));
    EXPECT_EQ(ZoomSuivant(1), 1.5);
    EXPECT_EQ(ZoomPrecedent(0.9), 0.8);
    EXPECT_FALSE(ZoomSuivant(8));
    EXPECT_FALSE(ZoomPrecedent(0.2));
}

} // namespace
} // namespace quimbel
