/*
 * Plays each drawing tool with real mouse and keyboard input and checks the symbol that gets
 * saved. An entry gives the tool, what is checked, a beginning that leaves the tool at work, an
 * ending that completes it, and a comparison of the symbol before with the one saved. New objects
 * are expected at the end of their lists, so the comparisons look there.
 */
#include "real_gestures.h"

#include "symbol_editor/tools/constrained_point.h"

namespace quimbel::plenor {

namespace {

constexpr TPoint dashedFrom{12000, 9200};
constexpr TPoint dashedTo{14000, 9200};

/// The sample, and a 0.5 mm dashed outline that a corner may split.
TSymbole drawingSymbol()
{
    TSymbole symbol = PlenorTest::sampleSymbol();
    TContour dashed(dashedFrom, dashedTo);
    dashed.Width = 50;
    dashed.Style = TStyloStyle::pPoint2;
    // Added last, so the corner test finds it at the last index of the symbol before the gesture.
    symbol.LCo.push_back(dashed);
    return symbol;
}

std::vector<RealGesture> drawingGestures()
{
    return {
        {"Nouveau contour", "three segments, the first level with Ctrl",
         [](RealGestures& user) {
             user.choose(Cmd::NewOutline);
             user.clickModel({8400, 8400});
             user.moveToModel({9600, 8800});
         },
         [](RealGestures& user) {
             // Ctrl keeps the segment level: the click is at Y 8800, but the segment ends at
             // (9600, 8400), on the Y of its start.
             user.clickModel({9600, 8800}, "ctrl");
             user.clickModel({9600, 9600});
             user.clickModel({8400, 9600});
             // The right click ends the chain and adds no segment of its own, so three are
             // expected from four left clicks.
             user.rightClickModel({8400, 9600});
         },
         [](const TSymbole& before, const TSymbole& saved) {
             // This must stop the check if it fails, because the next line steps back three places
             // from the end.
             ASSERT_EQ(saved.LCo.size(), before.LCo.size() + 3);
             const auto added = saved.LCo.end() - 3;
             EXPECT_EQ(added[0].A1, TPoint(8400, 8400));
             EXPECT_EQ(added[0].A2, TPoint(9600, 8400));
             EXPECT_EQ(added[1].A2, TPoint(9600, 9600));
             EXPECT_EQ(added[2].A2, TPoint(8400, 9600));
         },
         3},
        {"Nouveau contour fermé", "key F closes three corners",
         [](RealGestures& user) {
             user.choose(Cmd::NewClosedOutline);
             user.clickModel({11200, 10400});
             user.clickModel({12400, 10400});
             user.clickModel({12400, 11600});
         },
         [](RealGestures& user) { user.pressKeys("f"); },
         [](const TSymbole& before, const TSymbole& saved) {
             ASSERT_EQ(saved.LZo.size(), before.LZo.size() + 1);
             EXPECT_EQ(saved.LZo.back().LPt.count(), 3);
             EXPECT_EQ(saved.LZo.back().LPt[2], TPoint(12400, 11600));
         }},
        {"Nouveau contour fermé", "a click on the first corner closes it",
         [](RealGestures& user) {
             user.choose(Cmd::NewClosedOutline);
             user.clickModel({11200, 10400});
             user.clickModel({12400, 10400});
             user.clickModel({12400, 11600});
             user.clickModel({11200, 11600});
         },
         [](RealGestures& user) {
             // Clicking the first corner again closes the outline but adds no vertex: four
             // corners, not five.
             user.clickModel({11200, 10400});
         },
         [](const TSymbole& before, const TSymbole& saved) {
             ASSERT_EQ(saved.LZo.size(), before.LZo.size() + 1);
             EXPECT_EQ(saved.LZo.back().LPt.count(), 4);
         }},
        {"Nouvelle courbe de Bézier", "a curve between the two clicks",
         [](RealGestures& user) {
             user.choose(Cmd::NewCurve);
             user.clickModel({11200, 11200});
             user.moveToModel({12400, 12000});
         },
         [](RealGestures& user) {
             user.clickModel({12400, 12000});
             // The curve is complete after the second click; the right click then leaves the tool.
             user.rightClickModel({12400, 12000});
         },
         [](const TSymbole& before, const TSymbole& saved) {
             ASSERT_EQ(saved.LCb.size(), before.LCb.size() + 1);
             EXPECT_EQ(saved.LCb.back().A1, TPoint(11200, 11200));
             EXPECT_EQ(saved.LCb.back().A2, TPoint(12400, 12000));
         }},
        {"Nouveau cercle", "drawn at 45 degrees, 5 mm right and below of the first click",
         [](RealGestures& user) {
             user.choose(Cmd::NewCircle);
             user.clickModel({11200, 8400});
             user.moveToModel({12200, 9400});
         },
         [](RealGestures& user) {
             user.clickModel({12200, 9400});
         },
         [](const TSymbole& before, const TSymbole& saved) {
             ASSERT_EQ(saved.LAr.size(), before.LAr.size() + 1);
             // The two clicks are opposite corners of the square round the circle, not ends of a
             // diameter. From (11200, 8400) to (12200, 9400) the side is 1000, so the centre is
             // (11700, 8900) and the radius 500.
             EXPECT_EQ(saved.LAr.back().Pos, TPoint(11700, 8900));
             EXPECT_EQ(saved.LAr.back().Rayon, 500);
         }},
        {"Nouvel arc de cercle", "the dialog's arc where it is clicked",
         [](RealGestures& user) {
             user.choose(Cmd::NewArc);
             // The dialog comes up as soon as the tool is chosen and must be answered before the
             // arc can follow the pointer.
             ASSERT_TRUE(user.answer("arc de cercle"));
             user.moveToModel({8800, 11200});
         },
         [](RealGestures& user) {
             user.clickModel({8800, 11200});
         },
         [](const TSymbole& before, const TSymbole& saved) {
             ASSERT_EQ(saved.LAr.size(), before.LAr.size() + 1);
             EXPECT_EQ(saved.LAr.back().Pos, TPoint(8800, 11200));
         }},
        {"Insérer un angle", "a dashed outline splits, its new half solid and 0.2 mm wide",
         [](RealGestures& user) {
             user.choose(Cmd::InsertCorner);
             // The press is on the middle of the dashed outline, which runs level from X 12000 to
             // 14000; the drag then pulls the new corner down.
             user.pressModel({13000, dashedFrom.Y});
             user.moveToModel({13000, 9600});
         },
         [](RealGestures& user) {
             // The corner ends where the button is released, 400 below the last move.
             user.releaseModel({13000, 10000});
         },
         [](const TSymbole& before, const TSymbole& saved) {
             ASSERT_EQ(saved.LCo.size(), before.LCo.size() + 1);
             // The split outline keeps its index, its start and its style, and now ends at the
             // corner. The other half is appended.
             const TContour& first = saved.LCo[before.LCo.size() - 1];
             const TContour& second = saved.LCo.back();
             EXPECT_EQ(first.A1, dashedFrom);
             EXPECT_EQ(first.A2, TPoint(13000, 10000));
             EXPECT_EQ(first.Style, TStyloStyle::pPoint2);
             // Dragged by its corner, the new half turned to end there.
             EXPECT_EQ(second.A1, dashedTo);
             EXPECT_EQ(second.A2, TPoint(13000, 10000));
             // The new half does not take over the width of 50 or the dashes of the outline it
             // came from.
             EXPECT_EQ(second.Width, 20);
             EXPECT_EQ(second.Style, TStyloStyle::pSolid);
             EXPECT_EQ(second.Color, newOutlineColour());
         }},
    };
}

} // namespace

TEST_F(RealGestures, EveryDrawingToolByTheRealMouse)
{
    playAll("dessin.xsy", drawingSymbol(), drawingGestures());
}

} // namespace quimbel::plenor
