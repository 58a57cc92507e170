/*
 * Checks that strokes which continue each other on one line are joined, and that everything else
 * in the list survives. mergeStrokes() changes the list in place and returns the counts before and
 * after, or nothing when its stop callback ends the work.
 */
#include "core/model/drawing/drawing.h"
#include "core/model/drawing_import/stroke_merge.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>

namespace quimbel {
namespace {

TDessinDsT stroke(TPoint from, TPoint to)
{
    return TDessinDsT(0, TDessinSansTexte::dst_lign, from, to);
}

TListDst listOf(std::initializer_list<TDessinDsT> drawings)
{
    TListDst list;
    for (const TDessinDsT& drawing : drawings)
        list.push_back(drawing);
    return list;
}

TEST(StrokeMerge, TouchingCollinearStrokesBecomeOne)
{
    // The strokes are listed against their direction along the line, so joining can't depend on
    // neighbours in the list.
    TListDst drawings = listOf({stroke({1000, 0}, {2000, 0}), stroke({0, 0}, {1000, 0})});
    const auto counts = mergeStrokes(drawings, {});
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->before, 2);
    EXPECT_EQ(counts->after, 1);
    EXPECT_DOUBLE_EQ(counts->reduction(), 50);
    EXPECT_EQ(drawings[0].A1, (TPoint{0, 0}));
    EXPECT_EQ(drawings[0].A2, (TPoint{2000, 0}));
}

TEST(StrokeMerge, OnlyStrokesOfOneLineThatMeetJoin)
{
    TListDst drawings = listOf({
        stroke({0, 0}, {1000, 0}), stroke({1001, 0}, {2000, 0}),       // A gap.
        stroke({0, 100}, {1000, 100}), stroke({500, 100}, {700, 100}), // Inside another.
        stroke({0, 0}, {0, 1000}), stroke({0, 1000}, {1000, 2000}),    // Another direction.
    });
    TDessinDsT circle(0, TDessinSansTexte::dst_cerc, {0, 0}, {100, 100});
    drawings.push_back(circle);
    const auto counts = mergeStrokes(drawings, {});
    // The gap of one unit keeps 2 strokes, the one inside another leaves 1, and the change of
    // direction keeps 2, which makes 5. The circle is not a stroke and is missing from this count,
    // but not from the size of the list.
    EXPECT_EQ(counts->after, 5);
    EXPECT_EQ(drawings.size(), 6);
    // The circle was added last and now comes first, so callers can't rely on positions after a
    // merge.
    EXPECT_TRUE(drawings[0].IsCercle());
}

TEST(StrokeMerge, TolerancesJoinNearlyContinuingStrokes)
{
    TListDst drawings = listOf({stroke({0, 0}, {1000, 0}), stroke({1000, 1}, {2000, 2})});
    // The second stroke starts one unit off the first, which is enough to keep them apart by
    // default. The list is then still whole for the next call.
    EXPECT_EQ(mergeStrokes(drawings, {})->after, 2);
    // The offset of 1 is within 1.5, and the slope of 1 / 1000 is within 0.01.
    EXPECT_EQ(mergeStrokes(drawings, {.distance = 1.5, .slope = 0.01})->after, 1);
    EXPECT_EQ(drawings[0].A2, (TPoint{2000, 2}));
}

TEST(StrokeMerge, LinesCutIntoShuffledPiecesComeBackWhole)
{
    const quint32 seed = QRandomGenerator::global()->generate();
    // Prints the seed with a failure, so that the same lines can be made again.
    SCOPED_TRACE(seed);
    QRandomGenerator random(seed);
    // Puts the smaller end first, by X and then by Y, so that a line compares equal whichever way
    // it was drawn.
    const auto ends = [](TPoint a, TPoint b) {
        return std::tie(a.X, a.Y) < std::tie(b.X, b.Y) ? std::pair(a, b) : std::pair(b, a);
    };
    std::vector<TDessinDsT> pieces;
    std::vector<std::pair<TPoint, TPoint>> lines;
    for (int line = 0; line < 200; ++line) {
        const TPoint start{int(random.bounded(100000)), int(random.bounded(100000))};
        // Setting the lowest bit makes the Y step odd and so never 0, which rules out pieces
        // without length.
        const TPoint step{int(random.bounded(-50, 50)), int(random.bounded(-50, 50)) | 1};
        const int count = 1 + int(random.bounded(100));
        TPoint at = start;
        for (int piece = 0; piece < count; ++piece) {
            // The pieces are 1, 2 and 3 steps long in turn. Whole multiples of one step keep each
            // joint exactly on the line.
            const TPoint next = at + TPoint{step.X * (piece % 3 + 1), step.Y * (piece % 3 + 1)};
            pieces.push_back(random.bounded(2) ? stroke(at, next) : stroke(next, at));
            at = next;
        }
        lines.push_back(ends(start, at));
    }
    // The shuffle draws from the same generator, so the seed fixes the order of the pieces too.
    std::shuffle(pieces.begin(), pieces.end(), random);
    TListDst drawings;
    for (const TDessinDsT& piece : pieces)
        drawings.push_back(piece);

    const auto counts = mergeStrokes(drawings, {});
    ASSERT_EQ(counts->after, int(lines.size()));
    std::vector<std::pair<TPoint, TPoint>> merged;
    for (const TDessinDsT& line : drawings)
        merged.push_back(ends(line.A1, line.A2));
    // Merging gives the lines in an order of its own, so both lists are sorted before they are
    // compared.
    std::ranges::sort(lines);
    std::ranges::sort(merged);
    EXPECT_EQ(merged, lines);
}

TEST(StrokeMerge, AStopLeavesTheStrokesAsTheyWere)
{
    TListDst drawings;
    for (int index = 0; index < 20000; ++index)
        drawings.push_back(stroke({index * 10, 0}, {index * 10 + 10, 0}));
    const TListDst before = drawings;
    // The callback asks for a stop each time, so no counts come back and the list must equal its
    // copy. The last call shows that the same strokes do merge into one when left to finish.
    EXPECT_FALSE(mergeStrokes(drawings, {}, [] { return true; }));
    EXPECT_TRUE(drawings == before);
    EXPECT_EQ(mergeStrokes(drawings, {})->after, 1);
}

} // namespace
} // namespace quimbel
