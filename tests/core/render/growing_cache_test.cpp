#include "core/render/canvas/growing_cache.h"

#include <gmock/gmock.h>

namespace quimbel {

namespace {

constexpr int startingSize = 100;
constexpr int largestSize = 1000;

using Cache = GrowingCache<int, int>;

/// Each key looked up in turn, kept where it is missed; gives how many were missed.
int misses(Cache& cache, int first, int count)
{
    int missed = 0;
    for (int key = first; key < first + count; ++key) {
        if (!cache.find(key)) {
            cache.keep(key, -key);
            ++missed;
        }
    }
    return missed;
}

} // namespace

TEST(GrowingCache, ARunLongerThanTheCacheIsFoundWholeFromItsThirdTime)
{
    for (const int run : {3 * startingSize, largestSize}) {
        SCOPED_TRACE(run);
        Cache cache(startingSize, largestSize);
        EXPECT_EQ(misses(cache, 0, run), run);
        // A fixed size would miss every one of them again, at every run.
        EXPECT_EQ(misses(cache, 0, run), run - startingSize);
        EXPECT_EQ(misses(cache, 0, run), 0);
        EXPECT_EQ(cache.capacity(), run);
        ASSERT_TRUE(cache.find(run - 1));
        EXPECT_EQ(*cache.find(run - 1), 1 - run);
    }
}

TEST(GrowingCache, KeysThatNeverComeBackLeaveItsSize)
{
    Cache cache(startingSize, largestSize);
    EXPECT_EQ(misses(cache, 0, 50 * largestSize), 50 * largestSize);
    EXPECT_EQ(cache.capacity(), startingSize);
}

TEST(GrowingCache, ItNeverGrowsPastItsBound)
{
    Cache cache(startingSize, largestSize);
    for (const int run : {largestSize / 2, largestSize, 2 * largestSize}) {
        for (int time = 0; time < 3; ++time)
            misses(cache, 0, run);
        EXPECT_LE(cache.capacity(), largestSize);
    }
    EXPECT_EQ(cache.capacity(), largestSize);
}

} // namespace quimbel
