/*
 * Checks where a two-segment route bends, and a step of 200 units towards a target. A route object
 * remembers the mouse's earlier positions, so the order of calls within a test decides its
 * results.
 */
#include "core/foundation/geometry/drawing_constraint.h"

#include <gtest/gtest.h>

namespace quimbel {

TEST(DrawingConstraint, TheBendFollowsTheSideFromWhichTheMouseCame)
{
    DrawingConstraint route;
    EXPECT_EQ(route.ContraindreHoriVerti({}, {100, 30}), (TPoint{0, 30}));
    // With the mouse on the horizontal axis, the next bend is (100, 0) where it was (0, 30).
    route.ContraindreHoriVerti({}, {100, 0});
    EXPECT_EQ(route.ContraindreHoriVerti({}, {100, 30}), (TPoint{100, 0}));
    EXPECT_EQ(route.ContraindreHoriVerti({}, {100, 300}), (TPoint{100, 0}));
    route.ContraindreHoriVerti({}, {0, 300});
    EXPECT_EQ(route.ContraindreHoriVerti({}, {100, 300}), (TPoint{0, 300}));
}

TEST(DrawingConstraint, TheDiagonalComesFirstUntilTheMouseHasGoneStraight)
{
    DrawingConstraint route;
    EXPECT_EQ(route.PointCoude45({}, {30, -100}), (TPoint{0, -70}));
    EXPECT_EQ(route.PointCoude45({}, {-300, 100}), (TPoint{-100, 100}));
    // From here on, 200 straight come before the diagonal of 100; just before, the diagonal came
    // first.
    route.PointCoude45({}, {-300, 0});
    EXPECT_EQ(route.PointCoude45({}, {-300, 100}), (TPoint{-200, 0}));
}

TEST(DrawingConstraint, TheFirstStepGoesAlongTheDominantAxis)
{
    EXPECT_EQ(DecalerDe200VersPoint({1000, 1000}, {900, 1500}), (TPoint{1000, 1200}));
    EXPECT_EQ(DecalerDe200VersPoint({1000, 1000}, {400, 1100}), (TPoint{800, 1000}));
    // A tie, 300 on both axes, goes to x.
    EXPECT_EQ(DecalerDe200VersPoint({1000, 1000}, {1300, 1300}), (TPoint{1200, 1000}));
}

} // namespace quimbel
