/*
 * Draws outlines, closed outlines, circles and curves by simulated clicks in a symbol window, then
 * checks the objects added, the status text and the undo history. The tools keep their state
 * between clicks, so the order of clicks within a test matters: a first click sets a start, and
 * later ones add to what is in hand until it is finished, ended or abandoned. Most tests open an
 * empty symbol, so that the list sizes count just what was drawn. The circle geometry is also
 * tested directly, through circleToward.
 */
#include "support/symbol_editor/plenor_test.h"
#include "symbol_editor/options/options.h"
#include "symbol_editor/tools/drawing/circle_tool.h"

namespace quimbel::plenor {

using DrawingTools = PlenorTest;

TEST_F(DrawingTools, CtrlKeepsEverySegmentOfAChainLevelWithItsCorner)
{
    open({});
    run(Cmd::NewOutline);
    click({10000, 10000});
    // Ctrl keeps the X of a click and takes the Y of the corner before it: (12000, 10800) becomes
    // (12000, 10000). As the next segment starts from that corner, the whole chain stays at 10000.
    for (const TPoint corner : {TPoint{12000, 10800}, TPoint{14000, 9600}, TPoint{16000, 11200}})
        click(corner, Qt::ControlModifier);

    ASSERT_EQ(symbol().LCo.size(), 3u);
    for (const TContour& outline : symbol().LCo) {
        EXPECT_EQ(outline.A1.Y, 10000);
        EXPECT_EQ(outline.A2.Y, 10000);
    }
    EXPECT_EQ(symbol().LCo.back().A2, TPoint(16000, 10000));
    EXPECT_THAT(fileText().toStdString(), testing::HasSubstr("14000·10000·16000·10000"));
    // Each segment is an undo step of its own; the first click, which just sets the start, adds
    // none.
    EXPECT_EQ(window().history().undoCount(), 3);
}

TEST_F(DrawingTools, ShiftForcesTheSegmentToFortyFiveDegrees)
{
    open({});
    run(Cmd::NewOutline);
    click({10000, 10000});
    click({12000, 11600}, Qt::ShiftModifier);
    ASSERT_EQ(symbol().LCo.size(), 1u);
    const TPoint end = symbol().LCo[0].A2;
    // The pointer is 2000 across and 1600 up or down, so it is off the diagonal. The test asks for
    // equal offsets and leaves the length of the segment open.
    EXPECT_EQ(end.X - 10000, end.Y - 10000);
}

TEST_F(DrawingTools, ARightClickEndsTheChainAndKeepsItsSegments)
{
    open({});
    run(Cmd::NewOutline);
    click({10000, 10000});
    click({12000, 10000});
    press({14000, 10000}, Qt::RightButton);
    release({14000, 10000}, Qt::RightButton);
    // Had the chain gone on, this click would have added a second segment.
    click({16000, 10000});
    EXPECT_EQ(symbol().LCo.size(), 1u);
    EXPECT_TRUE(window().tool().isBusy()); // A new chain starts at the last click.
}

TEST_F(DrawingTools, AClosedOutlineNeedsThreeCornersAndClosesOnItsFirst)
{
    open({});
    run(Cmd::NewClosedOutline);
    click({10000, 10000});
    click({12000, 10000});
    // Clicking the first corner asks to close, with two corners so far. F asks the same and is
    // refused too.
    click({10000, 10000});
    EXPECT_EQ(statusText(), "Une zone se compose de 3 points minimum");
    key(Qt::Key_F);
    EXPECT_TRUE(symbol().LZo.empty());

    // The refusals leave both corners in hand, so this click repeats the last one and is turned
    // down. (12000, 12000) then makes the third corner, and the click on the first closes the
    // outline without adding a fourth.
    click({12000, 10000});
    EXPECT_EQ(statusText(), "Les angles sont confondus");
    click({12000, 12000});
    click({10000, 10000});
    ASSERT_EQ(symbol().LZo.size(), 1u);
    EXPECT_EQ(symbol().LZo[0].LPt, TListPoint({{10000, 10000}, {12000, 10000}, {12000, 12000}}));
    EXPECT_EQ(symbol().LZo[0].Trait.Color, OptionSymbole.Couleur[ColorRole::outline]);
    EXPECT_FALSE(window().tool().isBusy());
}

TEST_F(DrawingTools, TheTwoHundredthCornerClosesTheOutlineWithAWarning)
{
    open({});
    run(Cmd::NewClosedOutline);
    // Twenty corners to a row, 200 apart: corner 21 is at (10200, 10200). No two coincide and none
    // returns to the first, so nothing is refused or closed early.
    for (int corner = 0; corner < 199; ++corner)
        click({10000 + 200 * (corner % 20), 10000 + 200 * (corner / 20)});
    EXPECT_TRUE(symbol().LZo.empty());
    test::expectMessage("La zone comporte trop d'angles ( 200 maximum )", Answer::Ok);
    click({16000, 16000});
    ASSERT_EQ(symbol().LZo.size(), 1u);
    EXPECT_EQ(symbol().LZo[0].LPt.count(), 200);
    EXPECT_FALSE(window().tool().isBusy());
}

TEST_F(DrawingTools, AnUnclosedOutlineIsNeverAdded)
{
    open({});
    run(Cmd::NewClosedOutline);
    click({10000, 10000});
    click({12000, 10000});
    click({12000, 12000});
    // Choosing another command drops the corners in hand, even though there are enough of them to
    // close.
    run(Cmd::NewOutline);
    EXPECT_TRUE(symbol().LZo.empty());
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(DrawingTools, ACircleFollowsOneOfEightDirections)
{
    const TPoint first{10000, 10000};
    struct Case {
        TPoint pointer;
        TPoint centre;
        int radius;
    };
    // Across and upright the circle passes through the first point; on a diagonal it touches
    // the row and the column through it.
    const Case cases[] = {
        {{11000, 10000}, {10500, 10000}, 500}, {{11000, 10300}, {10500, 10000}, 500},
        {{11000, 11000}, {10500, 10500}, 500}, {{11000, 9000}, {10500, 9500}, 500},
        {{10000, 11000}, {10000, 10500}, 500}, {{10200, 9000}, {10000, 9500}, 500},
        {{9000, 11000}, {9500, 10500}, 500},   {{9000, 9000}, {9500, 9500}, 500},
        {{9000, 10000}, {9500, 10000}, 500},   {first, first, 0},
    };
    for (const Case& row : cases) {
        // The nearest direction decides the centre: from (10000, 10000), a pointer at (11000,
        // 10300) counts as level, so the centre is (10500, 10000) and the 300 is ignored. A
        // pointer on the first point gives radius 0, which must still count as a circle.
        const TArc circle = circleToward(first, row.pointer);
        EXPECT_EQ(circle.Pos, row.centre) << row.pointer.X << ", " << row.pointer.Y;
        EXPECT_EQ(circle.Rayon, row.radius) << row.pointer.X << ", " << row.pointer.Y;
        EXPECT_TRUE(circle.IsCercle());
    }
}

TEST_F(DrawingTools, ACircleDrawnAtFortyFiveDegreesHasItsCentreHalfWayAlongBothAxes)
{
    open({});
    run(Cmd::NewCircle);
    click({10000, 10000});
    click({11000, 11000});
    ASSERT_EQ(symbol().LAr.size(), 1u);
    const TArc& circle = symbol().LAr[0];
    EXPECT_EQ(circle.Pos, TPoint(10500, 10500));
    // The radius is half the offset along one axis, not the distance of about 707 from the centre
    // to the first click.
    EXPECT_EQ(circle.Rayon, 500);
    EXPECT_EQ(circle.Trait.Width, 20);
    EXPECT_EQ(circle.Interieur.Style, TArcStyle::asExterieur);
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Nouveau cercle");
}

TEST_F(DrawingTools, BezierClicksMakeAChainOfSCurves)
{
    open({});
    run(Cmd::NewCurve);
    for (const TPoint point : {TPoint{10000, 10000}, TPoint{12000, 10000}, TPoint{14000, 12000}})
        click(point);
    ASSERT_EQ(symbol().LCb.size(), 2u);
    EXPECT_EQ(symbol().LCb[0].A2, symbol().LCb[1].A1);
    // The expected control points come from the model's own placement for the same two ends, so
    // the test holds whatever rule that placement follows.
    TCourbe expected({12000, 10000}, {14000, 12000});
    expected.PlacerPointControle();
    EXPECT_EQ(symbol().LCb[1].Pc1, expected.Pc1);
    EXPECT_EQ(symbol().LCb[1].Pc2, expected.Pc2);
}

TEST_F(DrawingTools, InsertingACornerSplitsADashedOutlineIntoItAndANewSolidOne)
{
    TSymbole dashed;
    TContour outline({10000, 10000}, {12000, 10000});
    outline.Width = 50;
    outline.Style = TStyloStyle::pPoint2;
    outline.Color = clRed;
    dashed.LCo.push_back(outline);
    open(dashed);
    run(Cmd::InsertCorner);
    // The press picks the outline at its middle and the release sets the new corner.
    drag({11000, 10000}, {11200, 11200});

    ASSERT_EQ(symbol().LCo.size(), 2u);
    const TContour& first = symbol().LCo[0];
    const TContour& second = symbol().LCo[1];
    EXPECT_EQ(first.A1, TPoint(10000, 10000));
    EXPECT_EQ(first.A2, TPoint(11200, 11200));
    EXPECT_EQ(first.Width, 50);
    EXPECT_EQ(first.Style, TStyloStyle::pPoint2);
    // The new outline runs from the old far end back to the corner, so both outlines have their A2
    // there. Code that follows the line from A1 to A2 must not expect them to run the same way.
    EXPECT_EQ(second.A2, TPoint(11200, 11200));
    EXPECT_EQ(second.A1, TPoint(12000, 10000));
    // Width, style and colour are not taken from the outline that was split.
    EXPECT_EQ(second.Width, 20);
    EXPECT_EQ(second.Style, TStyloStyle::pSolid);
    EXPECT_EQ(second.Color, OptionSymbole.Couleur[ColorRole::outline]);
    EXPECT_EQ(window().history().undoCount(), 1);
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Nouvel angle");
}

TEST_F(DrawingTools, TheWindowShowsEachNewObjectAtOnce)
{
    open({});
    // The picture is taken before the command is chosen, so it shows the window without the tool.
    const QImage before = window().view().viewport()->grab().toImage();
    run(Cmd::NewCircle);
    click({10000, 10000});
    click({11000, 10000}); // The circle is no longer a ghost of the tool.
    EXPECT_NE(window().view().viewport()->grab().toImage(), before);
}

TEST_F(DrawingTools, CornerInsertionRefusesAClickBesideEveryOutline)
{
    open({});
    run(Cmd::InsertCorner);
    click({10000, 10000});
    EXPECT_EQ(statusText(), "il n'y a pas de contour ici");
    EXPECT_FALSE(window().history().isModified());
}

} // namespace quimbel::plenor
