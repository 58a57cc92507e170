/*
 * Lists the drawing gestures that the Gestures suite runs as parameters. An entry holds a name, a
 * function that makes the starting symbol, a step that begins the gesture, a step that ends it and
 * a check on the resulting symbol. The steps are split just before the event that completes the
 * object, so a new entry should leave that last click, key or release to its second step.
 */
#include "gesture.h"

namespace quimbel::plenor {

namespace {

TSymbole empty()
{
    return {};
}

TSymbole withDashedOutline()
{
    TSymbole symbol;
    TContour outline({10000, 10000}, {12000, 10000});
    outline.Width = 50;
    outline.Style = TStyloStyle::pPoint2;
    symbol.LCo.push_back(outline);
    return symbol;
}

std::vector<Gesture> drawingGestures()
{
    // The fields are given by position, so their order must follow that of Gesture.
    return {
        {"OutlineSegment", empty,
         [](Gestures& user) {
             user.run(Cmd::NewOutline);
             user.click({10000, 10000});
             user.moveTo({12000, 10000});
         },
         [](Gestures& user) {
             user.click({12000, 10000});
         },
         [](const TSymbole& symbol) {
             ASSERT_EQ(symbol.LCo.size(), 1u);
             EXPECT_EQ(symbol.LCo[0].A1, TPoint(10000, 10000));
             EXPECT_EQ(symbol.LCo[0].A2, TPoint(12000, 10000));
         }},
        {"ClosedOutlineByKeyF", empty,
         [](Gestures& user) {
             user.run(Cmd::NewClosedOutline);
             user.click({10000, 10000});
             user.click({12000, 10000});
             // The third corner is the least that F accepts; no click on the first corner is
             // needed.
             user.click({12000, 12000});
         },
         [](Gestures& user) { user.key(Qt::Key_F); },
         [](const TSymbole& symbol) {
             ASSERT_EQ(symbol.LZo.size(), 1u);
             EXPECT_EQ(symbol.LZo[0].LPt.count(), 3);
         }},
        {"BezierCurve", empty,
         [](Gestures& user) {
             user.run(Cmd::NewCurve);
             user.click({10000, 10000});
             user.moveTo({12000, 11200});
         },
         [](Gestures& user) {
             user.click({12000, 11200});
         },
         [](const TSymbole& symbol) {
             ASSERT_EQ(symbol.LCb.size(), 1u);
             EXPECT_EQ(symbol.LCb[0].A1, TPoint(10000, 10000));
             EXPECT_EQ(symbol.LCb[0].A2, TPoint(12000, 11200));
         }},
        {"Circle", empty,
         [](Gestures& user) {
             user.run(Cmd::NewCircle);
             user.click({10000, 10000});
             user.moveTo({12000, 10000});
         },
         [](Gestures& user) {
             user.click({12000, 10000});
         },
         [](const TSymbole& symbol) {
             ASSERT_EQ(symbol.LAr.size(), 1u);
             // The circle passes through both clicks: its centre is half way from 10000 to 12000,
             // and its radius is half of 2000.
             EXPECT_EQ(symbol.LAr[0].Pos, TPoint(11000, 10000));
             EXPECT_EQ(symbol.LAr[0].Rayon, 1000);
         }},
        {"CornerInsertion", withDashedOutline,
         [](Gestures& user) {
             user.run(Cmd::InsertCorner);
             // The button stays down through the move; the release in the next step inserts the
             // corner.
             user.press({11000, 10000});
             user.moveTo({11000, 11200});
         },
         [](Gestures& user) {
             user.release({11000, 11200});
         },
         [](const TSymbole& symbol) {
             ASSERT_EQ(symbol.LCo.size(), 2u);
             EXPECT_EQ(symbol.LCo[0].A2, TPoint(11000, 11200));
             // The second outline runs from the old far end to the new corner, so its A2 is the
             // corner as well.
             EXPECT_EQ(symbol.LCo[1].A2, TPoint(11000, 11200));
         }},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Drawing, Gestures, testing::ValuesIn(drawingGestures()), gestureName);

} // namespace quimbel::plenor
