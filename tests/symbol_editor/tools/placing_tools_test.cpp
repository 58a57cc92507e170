/*
 * Places texts, mini drawings and arcs, from a template held by the window or through the button's
 * dialog. The tool works from the chosen template, a left click adds an item to the symbol, and a
 * right click turns the text or arc but ends the mini drawing tool. Tests that run a command
 * register the dialog's answer first, because the dialog comes before any placing.
 */
#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/ui.h"
#include "symbol_editor/commands/symbol_modes.h"
#include "symbol_editor/tools/placing/placing_tools.h"

namespace quimbel::plenor {

class PlacingToolUse : public PlenorTest {
protected:
    // The templates belong to the window, so a test can prepare one before it hands it to a tool.
    PlacingTemplates& templates() { return window().extension<PlacingTemplates>(); }
};

TEST_F(PlacingToolUse, TwoTextsPlacedAreIndependentCopiesTurnedByTwoRightClicks)
{
    open({});
    templates().T1.Text[0] = "Bobine";
    window().setTool(std::make_unique<TextPlacingTool>(window(), templates().T1));
    for (int turn = 0; turn < 2; ++turn) {
        press({10000, 10000}, Qt::RightButton);
        release({10000, 10000}, Qt::RightButton);
    }
    click({10000, 10000});
    click({12000, 10000});
    ASSERT_EQ(symbol().LTe.size(), 2u);
    EXPECT_EQ(symbol().LTe[0].Police.Angle, 270); // A quarter turn clockwise.
    EXPECT_EQ(symbol().LTe[1].Pos, TPoint(12000, 10000));
    EXPECT_EQ(symbol().LTe[1].Text[0], "Bobine");
    // Only the two placements are steps; the turns before them change nothing in the symbol.
    EXPECT_EQ(window().history().undoCount(), 2);
}

TEST_F(PlacingToolUse, AMiniDrawingIsPlacedUntilAnotherClickEndsTheTool)
{
    open({});
    window().setTool(std::make_unique<MiniDrawingTool>(window(), templates().M1));
    click({10000, 10000});
    press({12000, 10000}, Qt::RightButton);
    release({12000, 10000}, Qt::RightButton);
    // The right click at (12000, 10000) adds no second drawing and leaves the tool.
    ASSERT_EQ(symbol().LMd.size(), 1u);
    EXPECT_EQ(symbol().LMd[0].Dessin, TMicroDessin::mdTrigger);
    EXPECT_EQ(symbol().LMd[0].Pos, TPoint(10000, 10000));
    EXPECT_NE(window().tool().mode(), mDessinNew);
}

TEST_F(PlacingToolUse, TheArcTurnsAQuarterAtEachRightClickAndKeepsTurningAfterAPlacement)
{
    open({});
    TArc& arc = templates().Arc1;
    arc.Rayon = 500;
    arc.Debut = 0;
    arc.Fin = 90;
    window().setTool(std::make_unique<ArcPlacingTool>(window(), arc));
    // Each right click takes 90 from both angles. The arc from 0 to 90 becomes 270 to 360, with
    // the end kept at 360 rather than 0 so that it stays above the start. The second turn gives
    // 180 to 270, which shows that the tool goes on from the arc as last placed and not from the
    // template's first angles.
    press({10000, 10000}, Qt::RightButton);
    release({10000, 10000}, Qt::RightButton);
    click({10000, 10000});
    press({12000, 10000}, Qt::RightButton);
    release({12000, 10000}, Qt::RightButton);
    click({12000, 10000});
    ASSERT_EQ(symbol().LAr.size(), 2u);
    EXPECT_EQ(symbol().LAr[0].Debut, 270);
    EXPECT_EQ(symbol().LAr[0].Fin, 360);
    EXPECT_EQ(symbol().LAr[1].Debut, 180);
    EXPECT_EQ(symbol().LAr[1].Fin, 270);
}

TEST_F(PlacingToolUse, TheArcButtonAsksForTheArcThenPlacesCopies)
{
    open({});
    test::expectDialog("Dlg03", [](test::Ui& ui) {
        // The radius is typed in millimetres, so 2 is stored as 200.
        ui.type("SND", "0").type("SNF", "180").type("SN3", "2");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::NewArc);
    click({10000, 10000});
    click({12000, 10000});
    ASSERT_EQ(symbol().LAr.size(), 2u);
    EXPECT_EQ(symbol().LAr[1].Pos, TPoint(12000, 10000));
    EXPECT_EQ(symbol().LAr[1].Rayon, 200);
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Nouvel arc de cercle");

    // The tool is left before the dialog is cancelled, so that the mode checked last can't be a
    // leftover of the first use.
    key(Qt::Key_Escape);
    test::expectDialog("Dlg03", [](test::Ui& ui) { ui.cancel(); });
    run(Cmd::NewArc);
    EXPECT_NE(window().tool().mode(), mMoveNewArc);
}

TEST_F(PlacingToolUse, TheTextButtonAsksForTheTextThenPlacesCopies)
{
    open({});
    test::expectDialog("Dlg105", [](test::Ui& ui) {
        ui.type("Edit1", "Bobine");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::NewText);
    click({10000, 10000});
    click({12000, 10000});
    // One answer in the dialog serves both clicks: the tool stays active and places the same text
    // again.
    ASSERT_EQ(symbol().LTe.size(), 2u);
    EXPECT_EQ(symbol().LTe[1].Text[0], "Bobine");
    EXPECT_EQ(symbol().LTe[1].Folio, 0);
}

TEST_F(PlacingToolUse, TheMiniDrawingButtonAsksForTheFigureThenPlacesIt)
{
    open({});
    // The dialog is accepted as it opens, so the figure it proposes must already be a valid
    // choice.
    test::expectDialog("Dlg05", [](test::Ui& ui) { EXPECT_TRUE(ui.ok()); });
    run(Cmd::NewMiniDrawing);
    click({10000, 10000});
    EXPECT_EQ(symbol().LMd.size(), 1u);
}

} // namespace quimbel::plenor
