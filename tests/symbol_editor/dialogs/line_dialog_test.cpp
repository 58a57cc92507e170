/*
 * Tests the one line dialog that serves outlines, Bezier curves and arcs, with its title and
 * visible controls changing with the kind of object. Each test registers a script, calls edit()
 * with the kind, and checks the symbol once it returns. Tick boxes decide how far a change
 * spreads, from the edited object to its kind or to the whole symbol. edit() gives true after OK
 * and false after Cancel, and an accepted change is one undo step however many objects it reaches.
 */
#include "object_dialog_test.h"

namespace quimbel::plenor {

using LineDialog = ObjectDialogTest;
using enum SymbolObjectKind;

// One width, given while editing an outline, must reach outlines, arcs, curves and zones alike.
// Widths are in hundredths of a millimetre, so 0.7 becomes 70.
TEST_F(LineDialog, WidthForTheWholeSymbolReachesEveryLineAndClosedOutlineOfTheFile)
{
    test::expectDialog("Dlg09", [](test::Ui& ui) {
        EXPECT_EQ(ui.window<QWidget>().windowTitle(), "Modifier un contour");
        ui.type("SN1", "0.7").check("CBw1");
        EXPECT_TRUE(ui.isChecked("CBw4")); // The whole symbol ticks the single kinds.
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(edit(Outline));

    const TSymbole saved = savedSymbol();
    for (const TContour& outline : saved.LCo)
        EXPECT_EQ(outline.Width, 70);
    for (const TArc& arc : saved.LAr)
        EXPECT_EQ(arc.Trait.Width, 70);
    for (const TCourbe& curve : saved.LCb)
        EXPECT_EQ(curve.Width, 70);
    for (const TZoneDessin& zone : saved.LZo)
        EXPECT_EQ(zone.Trait.Width, 70);
    EXPECT_EQ(window().history().undoCount(), 1);
    EXPECT_EQ(frame().commands().action(Cmd::Undo).text(), "Annuler: Modifier un contour");
    EXPECT_TRUE(window().history().isModified());
}

TEST_F(LineDialog, ABezierCurveComesBackSolidWithItsArrows)
{
    // Prepared without an undo entry, so the history holds no trace of the test's own setup.
    window().documentWithoutUndo().symbol().LCb[0].Style = TStyloStyle::pPoint2;
    window().documentWithoutUndo().symbol().LCb[0].Width = 20;
    test::expectDialog("Dlg09", [](test::Ui& ui) {
        EXPECT_EQ(ui.window<QWidget>().windowTitle(), "Modifier une courbe de Bezier");
        EXPECT_FALSE(ui.isShown("CoB1"));
        ui.choose("CBExtrem2", "Flèche ( pleine )").type("SnExtrem2", "1.5");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(edit(Curve));
    const TCourbe& curve = symbol().LCb[0];
    // The style list is hidden for a curve, and the dotted style set above becomes solid on OK.
    // The arrow size 1.5 is stored as 150.
    EXPECT_EQ(curve.Style, TStyloStyle::pSolid);
    EXPECT_EQ(curve.Extrem2.Tipe, TCourbeTypeExtremite::beFleche02);
    EXPECT_EQ(curve.Extrem2.Dim, 150);
}

// The custom dash is not among the six styles offered, so the list opens blank. Accepting it blank
// must mean "leave the style", or changing a width would lose the dash.
TEST_F(LineDialog, ACustomDashOpensWithNoStyleAndKeepsIt)
{
    window().documentWithoutUndo().symbol().LCo[0].Style = TStyloStyle::pPointPerso;
    test::expectDialog("Dlg09", [](test::Ui& ui) {
        EXPECT_EQ(ui.items("CoB1").size(), 6);
        EXPECT_EQ(ui.text("CoB1"), "");
        // One button ticks the boxes and the other clears them, so the new width is then given to
        // the edited outline without spreading.
        ui.click("BitBtn9");
        EXPECT_TRUE(ui.isChecked("CB_Co1"));
        EXPECT_TRUE(ui.isChecked("CB_Te"));
        ui.click("BitBtn8");
        EXPECT_FALSE(ui.isChecked("CBc1"));
        ui.type("SN1", "0.5");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(edit(Outline));
    EXPECT_EQ(symbol().LCo[0].Style, TStyloStyle::pPointPerso);
    EXPECT_EQ(symbol().LCo[0].Width, 50);
}

// Ticks one box for the fill style and one for the colours, then looks at each arc in the symbol.
// The arc dialog offers nine styles where the outline offers six.
TEST_F(LineDialog, AnArcGivesBothItsColoursToEveryArcAndItsFillStyleByItsOwnBox)
{
    window().documentWithoutUndo().symbol().LAr.emplace_back(TPoint{14000, 14000}, 200, 0, 360);
    test::expectDialog("Dlg09", [](test::Ui& ui) {
        // The colour chooser opens on the panel click further down, so its answer is registered
        // beforehand.
        test::expectColorChooser("#ff0000");
        EXPECT_EQ(ui.window<QWidget>().windowTitle(), "Modifier un arc");
        EXPECT_EQ(ui.items("CoB1").size(), 9);
        EXPECT_EQ(ui.items("CBoArcTrait").last(), "Pointillé axe (largeur 1 pixel)");
        EXPECT_FALSE(ui.isShown("CBS1"));
        ui.click("ColorPanelTr").choose("CoB1", "Plein").check("CBs").check("CB_Ar");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(edit(Arc));
    for (const TArc& arc : symbol().LAr) {
        EXPECT_EQ(arc.Trait.Color, TColor::rgb(255, 0, 0));
        EXPECT_EQ(arc.Interieur.Style, TArcStyle::asPlein);
    }
    // The colour was spread over arcs alone: an outline must not have taken it.
    EXPECT_NE(symbol().LCo[0].Color, TColor::rgb(255, 0, 0));
}

// A width of 40 is refused and the dialog is then cancelled, so edit() returns false and the saved
// text matches the one taken before.
TEST_F(LineDialog, AnInvalidWidthKeepsTheDialogOpenAndChangesNothing)
{
    const QString before = savedText();
    test::expectDialog("Dlg09", [](test::Ui& ui) {
        ui.type("SN1", "40");
        test::expectMessage("");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    EXPECT_FALSE(edit(Outline));
    EXPECT_EQ(savedText(), before);
    EXPECT_EQ(window().history().undoCount(), 0);
}

} // namespace quimbel::plenor
