/*
 * Checks where dashes start and end along a line, as pairs of distances from its beginning.
 */
#include "core/render/canvas/dashes.h"

#include <gmock/gmock.h>

namespace quimbel {

using Dashes = std::vector<Dash>;

TEST(Dashes, EqualDashesEndOnAHalfDash)
{
    EXPECT_EQ(equalDashes({12}, 2), (Dashes{{0, 2}, {4, 6}, {8, 10}, {11, 12}}));
    EXPECT_EQ(equalDashes({10}, 2), (Dashes{{0, 2}, {4, 6}, {9, 10}}));
    EXPECT_EQ(equalDashes({1}, 1), (Dashes{{0, 1}}));
}

TEST(Dashes, TheLastPeriodIsCutAtTheEndOfTheLine)
{
    // The second dash would run from 15 to 25 and stops at 22; below, it would start at 25 and is
    // left out.
    EXPECT_EQ(periodicDashes({22}, 15, {0, 10}), (Dashes{{0, 10}, {15, 22}}));
    EXPECT_EQ(periodicDashes({22}, 15, {10, 15}), (Dashes{{10, 15}}));
    EXPECT_EQ(axisDashes({25}, 11), (Dashes{{0, 6}, {11, 17}, {22, 25}, {8, 9}, {19, 20}}));
}

TEST(Dashes, OnlyThoseInSightAreMade)
{
    // A dash partly in sight is kept whole: 1000 to 1006 reaches past 1005.
    EXPECT_EQ(periodicDashes({1e9, {1005, 1025}}, 10, {0, 6}),
              (Dashes{{1000, 1006}, {1010, 1016}, {1020, 1026}}));
}

} // namespace quimbel
