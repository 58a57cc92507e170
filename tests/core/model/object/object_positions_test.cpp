/*
 * Checks that indexOf() gives the right position for an element's address after the list is
 * changed, restored from a capture, copied, moved, or asked from several threads at once. All
 * tests but the threaded one go through one helper, which looks up each element and one address
 * from outside the list. In the first test the helper runs before the change as well as after it,
 * so the second round of look-ups follows one made on the old order.
 */
#include "core/model/object/object_list.h"
#include "core/model/object/parallel_condition.h"

#include <gmock/gmock.h>

#include <functional>

namespace quimbel {

namespace {

using Numbers = TListObjet<int>;

Numbers numbers(std::initializer_list<int> values)
{
    Numbers list;
    for (int value : values)
        list.push_back(value);
    return list;
}

/// Every object is found where iterating meets it, and a stranger nowhere.
void expectPositionsFollow(const Numbers& list)
{
    // The look-up goes by address and not by value, so two equal values in a list would still have
    // a position each.
    for (int index = 0; index < list.size(); ++index)
        EXPECT_EQ(list.indexOf(&list[index]), index) << "at " << index;
    // It lives on the stack, so its address cannot be that of an element, whatever its value.
    const int stranger = 0;
    EXPECT_EQ(list.indexOf(&stranger), -1);
}

struct Change {
    const char* name;
    std::function<void(Numbers&)> apply;
    std::vector<int> expected;
};

} // namespace

TEST(ListPositions, FollowEveryChangeMadeAfterALookUp)
{
    // Each change starts from 1 2 3 4 5. move(0, 3) takes the 1 out and leaves it at index 3 of
    // the result, 2 3 4 1 5; insert() takes an index equal to the size, here 5, and then appends.
    const Change changes[] = {
        {"push_back", [](Numbers& list) { list.push_back(6); }, {1, 2, 3, 4, 5, 6}},
        {"insert", [](Numbers& list) { list.insert(1, 9); }, {1, 9, 2, 3, 4, 5}},
        {"insert at the end", [](Numbers& list) { list.insert(5, 9); }, {1, 2, 3, 4, 5, 9}},
        {"removeAt", [](Numbers& list) { list.removeAt(0); }, {2, 3, 4, 5}},
        {"remove", [](Numbers& list) { list.remove(&list[2]); }, {1, 2, 4, 5}},
        {"removeIf",
         [](Numbers& list) { list.removeIf([](int value) { return value % 2 == 1; }); },
         {2, 4}},
        {"move forward", [](Numbers& list) { list.move(0, 3); }, {2, 3, 4, 1, 5}},
        {"move back", [](Numbers& list) { list.move(4, 1); }, {1, 5, 2, 3, 4}},
        {"InverserOrdre", [](Numbers& list) { list.InverserOrdre(); }, {5, 4, 3, 2, 1}},
        {"sort", [](Numbers& list) { list.sort(std::greater<>()); }, {5, 4, 3, 2, 1}},
        {"clear and refill",
         [](Numbers& list) {
             list.clear();
             list.push_back(7);
             list.push_back(8);
         },
         {7, 8}},
        {"remove then append",
         [](Numbers& list) {
             // The removal shifts 3, 4 and 5 down by one before the new values land behind them.
             list.removeAt(1);
             list.push_back(6);
             list.push_back(7);
         },
         {1, 3, 4, 5, 6, 7}},
        {"assigned",
         [](Numbers& list) {
             list = numbers({8, 9});
         },
         {8, 9}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Numbers list = numbers({1, 2, 3, 4, 5});
        // Without this round there would be no earlier look-up whose answers the change could put
        // out of date.
        expectPositionsFollow(list);
        change.apply(list);
        EXPECT_THAT(list, testing::ElementsAreArray(change.expected));
        expectPositionsFollow(list);
    }
}

TEST(ListPositions, FollowUndoRestoringSlots)
{
    Numbers list = numbers({1, 2, 3, 4});
    const ListSnapshot before = list.capture();
    const int* kept = &list[3];

    list.removeAt(0);
    list.InverserOrdre();
    list.push_back(9);
    // The list is now 4 3 2 9, so the kept element is looked up at index 0 before the restore
    // takes it back to 3.
    expectPositionsFollow(list);
    list.restore(before);

    EXPECT_THAT(list, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(list.indexOf(kept), 3);
    expectPositionsFollow(list);
}

TEST(ListPositions, BelongToTheirOwnListAfterACopyOrAMove)
{
    Numbers original = numbers({1, 2, 3});
    expectPositionsFollow(original);

    const Numbers copy = original;
    // A copy has elements of its own, so an address in the original means nothing to it.
    EXPECT_EQ(copy.indexOf(&original[1]), -1);
    expectPositionsFollow(copy);

    const int* first = &original[0];
    Numbers moved = std::move(original);
    // Moving a list leaves its elements where they are in memory: a pointer taken before the move
    // is found in the new list.
    EXPECT_EQ(moved.indexOf(first), 0);
    expectPositionsFollow(moved);

    // The assignment gives the moved-from list a known, empty state before it is used again.
    original = Numbers();
    EXPECT_EQ(original.indexOf(first), -1);
    original.push_back(4);
    expectPositionsFollow(original);
}

TEST(ListPositions, AreFoundFromSeveralThreadsAtOnce)
{
    constexpr int count = 20'000;
    Numbers list;
    for (int value = 0; value < count; ++value)
        list.push_back(value);

    // Nothing was looked up while filling, so these are the first look-ups on this list. Each
    // result has a char of its own; a vector of bool would pack neighbours into shared bytes.
    const std::vector<char> found = holdsForEach(std::size_t(count), [&list](std::size_t index) {
        return list.indexOf(&list[int(index)]) == int(index);
    });
    EXPECT_THAT(found, testing::Each(char(1)));
}

} // namespace quimbel
