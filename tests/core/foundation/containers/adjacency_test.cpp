/*
 * Builds an Adjacency from (row, entry) pairs given in mixed order and checks that each row gives
 * back its own entries in the order they were added, and that rows without entries are empty.
 */
#include "core/foundation/containers/adjacency.h"

#include <gtest/gtest.h>

#include <utility>

namespace quimbel {
namespace {

std::vector<int> rowOf(const Adjacency& lists, int row)
{
    const std::span<const int> entries = lists[row];
    return {entries.begin(), entries.end()};
}

Adjacency ofPairs(int rows, const std::vector<std::pair<int, int>>& pairs)
{
    // The constructor hands the callback an add function, and the pairs go through it in list
    // order.
    return Adjacency(rows, [&](const auto& add) {
        for (const auto& [row, entry] : pairs)
            add(row, entry);
    });
}

TEST(Adjacency, EachRowKeepsItsEntriesInTheOrderGivenWhateverTheRowsBetween)
{
    // Row 2 receives 7, 1 and 4 with other rows in between, unsorted. Row 0 receives 5 twice and
    // keeps both.
    const Adjacency lists = ofPairs(4, {{2, 7}, {0, 5}, {2, 1}, {3, 9}, {0, 5}, {2, 4}});
    ASSERT_EQ(lists.rows(), 4);
    EXPECT_EQ(rowOf(lists, 0), (std::vector{5, 5}));
    EXPECT_TRUE(lists[1].empty());
    EXPECT_EQ(rowOf(lists, 2), (std::vector{7, 1, 4}));
    EXPECT_EQ(rowOf(lists, 3), (std::vector{9}));
}

TEST(Adjacency, RowsWithoutEntriesAreEmpty)
{
    EXPECT_EQ(Adjacency().rows(), 0);
    const Adjacency lists = ofPairs(3, {});
    ASSERT_EQ(lists.rows(), 3);
    for (int row = 0; row < lists.rows(); ++row)
        EXPECT_TRUE(lists[row].empty()) << row;
}

} // namespace
} // namespace quimbel
