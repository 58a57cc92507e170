/*
 * Plays the move tool, the single-click tools and the block tools with the real mouse on one rich
 * symbol, then checks what was saved. Small builders turn a start, a target and a check into a
 * gesture whose beginning stops halfway and whose ending completes it. Every expected place counts
 * from the symbol as first built: the resize case expects the image at X 12800 although the case
 * before moves it to 13200.
 */
#include "real_gestures.h"

namespace quimbel::plenor {

namespace {

constexpr TPoint sharedCorner{10000, 10600};
constexpr TPoint nameOffset{-200, -200};
constexpr TPoint numberOffset{200, -200};
/// Round everything that the symbol holds.
constexpr TPoint blockFrom{9000, 9000};
constexpr TPoint blockTo{14400, 12800};
constexpr TPoint formatModel{13200, 12400};
constexpr TPoint formatTarget{14000, 12400};

/// One object of every kind, without the plain background that lies over them all; three
/// outlines meet at a corner, the first pin's texts stand off it.
TSymbole editingSymbol()
{
    TSymbole symbol = PlenorTest::showcaseSymbol();
    symbol.LFs.clear();
    // Wider than the 20 that the Modify test expects, so the change can be seen.
    symbol.LCo[0].Width = 50;
    // One outline starts at the shared corner and the other ends there, so the move must handle
    // either end.
    symbol.LCo.emplace_back(sharedCorner, TPoint{9400, 10600});
    symbol.LCo.emplace_back(TPoint{9400, 11000}, sharedCorner);
    TBroche& pin = symbol.LBr[0];
    pin.PosNom = pin.Pos + nameOffset;
    pin.PosNum = pin.Pos + numberOffset;
    // Two more pins, far enough from the outlines that the format painter takes them.
    for (const TPoint point : {formatModel, formatTarget}) {
        // Copies of the second pin, with their texts put on the pin itself. The format test finds
        // them at index 2, the model, and 3, the target, so it relies on the showcase having
        // exactly two pins.
        TBroche other = symbol.LBr[1];
        other.Pos = other.PosNom = other.PosNum = point;
        // The size is read before the pin is added, so with two pins present the new numbers are 3
        // and 4.
        other.Num = QString::number(symbol.LBr.size() + 1);
        symbol.LBr.push_back(other);
    }
    // The model differs from the target in both fonts, one by height and one by name, so a copy
    // that misses either is noticed.
    symbol.LBr[2].PoliceNom.Haut = 500;
    symbol.LBr[2].PoliceNum.Nom = "Courier New";
    // The resize test needs the proportions locked.
    symbol.ImageSVG.Prop_Garder = true;
    symbol.ImageSVG.Prop_Ori = 1;
    return symbol;
}

/// A drag of the move tool; Escape comes before the release.
RealGesture moveGesture(std::string checks, TPoint from, TPoint to,
                        std::function<void(const TSymbole&, const TSymbole&)> expectResult)
{
    // Everything is captured by value, because the gesture runs long after this function has
    // returned.
    const auto begin = [=](RealGestures& user) {
        user.choose(Cmd::Move);
        user.pressModel(from);
        // Stops halfway, so that the drag is really under way: from (10000, 10000) to (9200,
        // 10000) the pointer waits at (9600, 10000).
        user.moveToModel({(from.X + to.X) / 2, (from.Y + to.Y) / 2});
    };
    const auto end = [=](RealGestures& user) { user.releaseModel(to); };
    return {"Déplacer un objet", std::move(checks), begin, end, std::move(expectResult)};
}

/// A click of a tool, with the pointer over the object before.
RealGesture clickGesture(std::string tool, std::string checks, Cmd command, TPoint at,
                         std::function<void(const TSymbole&, const TSymbole&)> expectResult,
                         int button = 1)
{
    const auto begin = [=](RealGestures& user) {
        user.choose(command);
        user.moveToModel(at);
    };
    // Button 1 is the left one; the Modify test passes 3 for a right click.
    const auto end = [=](RealGestures& user) { user.clickModel(at, {}, button); };
    return {std::move(tool), std::move(checks), begin, end, std::move(expectResult)};
}

/// The rectangle of a block tool, drawn as far as the release.
void delimitAll(RealGestures& user, Cmd tool)
{
    // The button stays pressed on purpose. The ending of each block gesture must begin by
    // releasing it at blockTo, which fixes the rectangle.
    user.choose(tool);
    user.pressModel(blockFrom);
    user.moveToModel(blockTo);
}

std::vector<RealGesture> moveGestures()
{
    return {
        moveGesture("a pin keeps its name and number offsets", {10000, 10000}, {9200, 10000},
                    [](const TSymbole&, const TSymbole& saved) {
                        const TBroche& pin = saved.LBr[0];
                        // The pin moves 800 to the left and its two texts must follow by the same
                        // amount, so the offsets are compared with the new position.
                        EXPECT_EQ(pin.Pos, TPoint(9200, 10000));
                        EXPECT_EQ(pin.PosNom, pin.Pos + nameOffset);
                        EXPECT_EQ(pin.PosNum, pin.Pos + numberOffset);
                    }),
        moveGesture("a corner shared by three outlines moves all three ends", sharedCorner,
                    {10400, 10800},
                    [](const TSymbole& before, const TSymbole& saved) {
                        ASSERT_EQ(saved.LCo.size(), before.LCo.size());
                        // Every outline of the symbol meets at the corner, so each must have one
                        // of its ends at the new place.
                        for (const TContour& outline : saved.LCo)
                            EXPECT_TRUE(outline.A1 == TPoint(10400, 10800) ||
                                        outline.A2 == TPoint(10400, 10800));
                    }),
        moveGesture("an arc by its line", {10700, 10400}, {10700, 10800},
                    [](const TSymbole&, const TSymbole& saved) {
                        // The arc is held 300 to the left of its centre and dragged 400 down. The
                        // centre moves by the same 400 and does not jump to the pointer.
                        EXPECT_EQ(saved.LAr[0].Pos, TPoint(11000, 10800));
                    }),
        moveGesture("a curve's control point", {12400, 10000}, {12800, 9600},
                    [](const TSymbole&, const TSymbole& saved) {
                        EXPECT_EQ(saved.LCb[0].Pc1, TPoint(12800, 9600));
                    }),
        moveGesture("a closed outline's corner", {11000, 12000}, {11000, 12400},
                    [](const TSymbole&, const TSymbole& saved) {
                        EXPECT_EQ(saved.LZo[0].LPt[2], TPoint(11000, 12400));
                    }),
        moveGesture("a mini drawing", {12200, 11400}, {12600, 11400},
                    [](const TSymbole&, const TSymbole& saved) {
                        // Held 200 right of and below its position, so it ends at the release
                        // point less that offset.
                        EXPECT_EQ(saved.LMd[0].Pos, TPoint(12400, 11200));
                    }),
        moveGesture("the cross-reference table", {13200, 11200}, {13600, 11600},
                    [](const TSymbole&, const TSymbole& saved) {
                        EXPECT_EQ(saved.RefCroise.Tableau.Pos, TPoint(13600, 11600));
                    }),
        moveGesture("the SVG image by its inside", {13200, 10400}, {13600, 10400},
                    [](const TSymbole&, const TSymbole& saved) {
                        EXPECT_EQ(saved.ImageSVG.Pos, TPoint(13200, 10000));
                    }),
        moveGesture("the SVG image resized by a corner keeps its proportions", {13600, 10800},
                    {14000, 10800},
                    [](const TSymbole&, const TSymbole& saved) {
                        // The corner goes 400 to the right only. The width becomes 14000 - 12800 =
                        // 1200 and the height follows it, while the opposite corner stays in
                        // place.
                        EXPECT_EQ(saved.ImageSVG.Pos, TPoint(12800, 10000));
                        EXPECT_EQ(saved.ImageSVG.L, 1200);
                        EXPECT_EQ(saved.ImageSVG.H, 1200);
                    }),
    };
}

std::vector<RealGesture> otherEditingGestures()
{
    return {
        clickGesture(
            "Effacer un objet", "the arc under the pointer", Cmd::Delete, {10700, 10400},
            [](const TSymbole&, const TSymbole& saved) { EXPECT_TRUE(saved.LAr.empty()); }),
        clickGesture(
            "Effacer un objet", "the mini drawing under the pointer", Cmd::Delete, {12200, 11400},
            [](const TSymbole&, const TSymbole& saved) { EXPECT_TRUE(saved.LMd.empty()); }),
        clickGesture(
            "Modifier un objet", "a right click gives an outline the last format", Cmd::Modify,
            {10000, 10400},
            [](const TSymbole&, const TSymbole& saved) { EXPECT_EQ(saved.LCo[0].Width, 20); }, 3),
        {"Copier la mise en forme", "a pin model gives another pin both its fonts",
         [](RealGestures& user) {
             user.choose(Cmd::CopyFormat);
             user.moveToModel(formatModel);
         },
         [](RealGestures& user) {
             user.clickModel(formatModel);
             // The box must be closed before the next click, or the click would not reach the
             // drawing.
             ASSERT_TRUE(user.acceptBox()); // "Le modèle est maintenant: Broche."
             user.clickModel(formatTarget);
         },
         [](const TSymbole&, const TSymbole& saved) {
             // Both pins are read from the saved symbol, so the test does not depend on the fonts'
             // actual values.
             EXPECT_EQ(saved.LBr[3].PoliceNom, saved.LBr[2].PoliceNom);
             EXPECT_EQ(saved.LBr[3].PoliceNum, saved.LBr[2].PoliceNum);
         }},
        {"Copier un bloc", "two clicks, two copies, one undo step",
         [](RealGestures& user) { delimitAll(user, Cmd::BlockCopy); },
         [](RealGestures& user) {
             user.releaseModel(blockTo);
             // Each click after the release sets down one more copy, 2000 and then 4000 to the
             // right of the original.
             user.clickModel({blockTo.X + 2000, blockTo.Y});
             user.clickModel({blockTo.X + 4000, blockTo.Y});
         },
         [](const TSymbole& before, const TSymbole& saved) {
             // The original and two copies make three times the count, which also shows that the
             // rectangle took in every outline and pin.
             EXPECT_EQ(saved.LCo.size(), 3 * before.LCo.size());
             EXPECT_EQ(saved.LBr.size(), 3 * before.LBr.size());
         }},
        {"Déplacer un bloc", "moved with a turn, one undo step",
         [](RealGestures& user) { delimitAll(user, Cmd::BlockMove); },
         [](RealGestures& user) {
             user.releaseModel(blockTo);
             // The right click turns the block while it hangs on the pointer; the left click then
             // puts it down.
             user.rightClickModel(blockTo);
             user.clickModel({blockTo.X + 2000, blockTo.Y});
         },
         [](const TSymbole& before, const TSymbole& saved) {
             ASSERT_EQ(saved.LCo.size(), before.LCo.size());
             EXPECT_NE(saved.LCo[0], before.LCo[0]);
             // A quarter turn: the vertical outline lies level.
             EXPECT_EQ(saved.LCo[0].A1.Y, saved.LCo[0].A2.Y);
         }},
        {"Supprimer un bloc", "everything inside the rectangle",
         [](RealGestures& user) { delimitAll(user, Cmd::BlockDelete); },
         [](RealGestures& user) { user.releaseModel(blockTo); },
         [](const TSymbole&, const TSymbole& saved) {
             // Four kinds of object are checked, since the rectangle encloses all of them.
             EXPECT_TRUE(saved.LCo.empty());
             EXPECT_TRUE(saved.LBr.empty());
             EXPECT_TRUE(saved.LAr.empty());
             EXPECT_TRUE(saved.LZo.empty());
         }},
    };
}

} // namespace

TEST_F(RealGestures, EveryMoveByTheRealMouse)
{
    playAll("deplacement.xsy", editingSymbol(), moveGestures());
}

// Runs apart from the moves, with its own file and a newly built symbol.
TEST_F(RealGestures, EveryEditingToolByTheRealMouse)
{
    playAll("edition.xsy", editingSymbol(), otherEditingGestures());
}

} // namespace quimbel::plenor
