/*
 * Lists the gestures that move, delete, copy and turn objects of the showcase symbol, for the
 * Gestures suite to run as parameters. Drags come from dragGesture and single deletions from
 * deleteGesture, while the block gestures are written out and share delimitAll. As in a real use
 * of the mouse, the beginning stops before the event that changes the symbol, and the end supplies
 * it. Positions in the checks depend on the showcase, so moving an object there means changing
 * them here.
 */
#include "gesture.h"
#include "symbol_editor/options/options.h"

namespace quimbel::plenor {

namespace {

TSymbole showcase()
{
    return PlenorTest::showcaseSymbol();
}

/// Without the plain background, which lies under everything and would be asked for first.
TSymbole uncovered()
{
    TSymbole symbol = showcase();
    symbol.LFs.clear();
    return symbol;
}

/// A click of the delete tool, answered Yes.
Gesture deleteGesture(std::string name, TPoint at, const QString& question,
                      std::function<void(const TSymbole&)> expectResult)
{
    // Both steps copy what they capture, because they run after this function has returned and its
    // parameters are gone.
    const auto begin = [=](Gestures& user) {
        OptionSymbole.ConfirmerDelete = true;
        user.run(Cmd::Delete);
        user.moveTo(at);
    };
    const auto end = [=](Gestures& user) {
        // The answer is set up before the click, since the click is what raises the question.
        test::expectMessage(question, Answer::Yes);
        user.click(at);
    };
    return {std::move(name), uncovered, begin, end, std::move(expectResult)};
}

/// A rectangle round the whole showcase.
void delimitAll(Gestures& user, Cmd tool)
{
    user.run(tool);
    // The button is left down: the release that completes the rectangle belongs to the gesture's
    // second step.
    user.press({9000, 9000});
    user.moveTo({15000, 13000});
}

std::vector<Gesture> editingGestures()
{
    // The checks that compare with the starting symbol each keep a copy of this one.
    const TSymbole before = showcase();
    // A drag shifts the object by the pointer's offset, wherever it was grabbed: the mini drawing
    // is picked at (12200, 11400) and dragged 400 across, so it ends at (12400, 11200), not under
    // the pointer.
    return {
        dragGesture(
            "MovePin", showcase, {10000, 10000}, {9200, 10000},
            [](const TSymbole& symbol) { EXPECT_EQ(symbol.LBr[0].Pos, TPoint(9200, 10000)); }),
        dragGesture(
            "MoveOutlineCorner", showcase, {10000, 10600}, {10400, 10600},
            [](const TSymbole& symbol) { EXPECT_EQ(symbol.LCo[0].A2, TPoint(10400, 10600)); }),
        dragGesture(
            "MoveArc", showcase, {10700, 10400}, {10700, 10800},
            [](const TSymbole& symbol) { EXPECT_EQ(symbol.LAr[0].Pos, TPoint(11000, 10800)); }),
        dragGesture(
            "MoveCurveControlPoint", showcase, {12400, 10000}, {12800, 9600},
            [](const TSymbole& symbol) { EXPECT_EQ(symbol.LCb[0].Pc1, TPoint(12800, 9600)); }),
        dragGesture(
            "MoveClosedOutlineCorner", showcase, {11000, 12000}, {11000, 12400},
            [](const TSymbole& symbol) { EXPECT_EQ(symbol.LZo[0].LPt[2], TPoint(11000, 12400)); }),
        dragGesture(
            "MoveMiniDrawing", showcase, {12200, 11400}, {12600, 11400},
            [](const TSymbole& symbol) { EXPECT_EQ(symbol.LMd[0].Pos, TPoint(12400, 11200)); }),
        dragGesture("MoveTable", showcase, {13200, 11200}, {13600, 11600},
                    [](const TSymbole& symbol) {
                        // The table is grabbed at its own position, so here it does end at the
                        // pointer.
                        EXPECT_EQ(symbol.RefCroise.Tableau.Pos, TPoint(13600, 11600));
                    }),
        dragGesture(
            "MoveImage", showcase, {13200, 10400}, {13600, 10400},
            [](const TSymbole& symbol) { EXPECT_EQ(symbol.ImageSVG.Pos, TPoint(13200, 10000)); }),
        deleteGesture("DeleteArc", {10700, 10400}, "Supprimer l'arc de cercle ?",
                      [](const TSymbole& symbol) { EXPECT_TRUE(symbol.LAr.empty()); }),
        deleteGesture("DeleteMiniDrawing", {12200, 11400}, "Supprimer le mini dessin ?",
                      [](const TSymbole& symbol) { EXPECT_TRUE(symbol.LMd.empty()); }),
        {"BlockCopy", showcase, [](Gestures& user) { delimitAll(user, Cmd::BlockCopy); },
         [](Gestures& user) {
             user.release({15000, 13000});
             // Each click drops one copy and leaves the block in hand, so two clicks make three
             // times the outlines.
             user.click({20000, 12000});
             user.click({26000, 12000});
         },
         [before](const TSymbole& symbol) { EXPECT_EQ(symbol.LCo.size(), 3 * before.LCo.size()); }},
        {"BlockMoveWithATurn", showcase, [](Gestures& user) { delimitAll(user, Cmd::BlockMove); },
         [](Gestures& user) {
             user.release({15000, 13000});
             // The right click turns the block before the left click puts it down.
             user.press({15000, 13000}, Qt::RightButton);
             user.release({15000, 13000}, Qt::RightButton);
             user.click({20000, 14000});
         },
         [before](const TSymbole& symbol) {
             EXPECT_EQ(symbol.LCo.size(), before.LCo.size());
             EXPECT_NE(symbol.LCo[0], before.LCo[0]);
         }},
        {"BlockDelete", showcase,
         [](Gestures& user) {
             // With confirmation off, the release deletes at once and there is no question to
             // answer.
             OptionSymbole.ConfirmerDelete = false;
             delimitAll(user, Cmd::BlockDelete);
         },
         [](Gestures& user) {
             user.release({15000, 13000});
         },
         [](const TSymbole& symbol) { EXPECT_TRUE(symbol.LCo.empty()); }},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Editing, Gestures, testing::ValuesIn(editingGestures()), gestureName);

} // namespace quimbel::plenor
