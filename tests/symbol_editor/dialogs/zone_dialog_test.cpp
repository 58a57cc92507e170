/*
 * Covers closed outlines, held in LZo, and backgrounds, held in LFs, with the dialogs that edit
 * them, add a background or move outlines from one list to the other. A change may reach a whole
 * list and still has to be a single undo step. Several tests therefore take the saved text first,
 * undo once and expect the same text again.
 */
#include "object_dialog_test.h"

#include <QAction>

namespace quimbel::plenor {

using ZoneDialog = ObjectDialogTest;
using enum SymbolObjectKind;

TEST_F(ZoneDialog, AWidthForAllClosedOutlinesReachesEachOfThem)
{
    window().documentWithoutUndo().symbol().LZo.push_back(symbol().LZo[0]);
    test::expectDialog("Dlg11", [](test::Ui& ui) {
        // The width 0.35 is stored as 35, and CBw1 spreads it to all closed outlines. The hatching
        // is not spread, so only outline 1, the one being edited, gets it. Open outlines in LCo
        // keep their width.
        ui.type("SN1", "0.35").check("CBw1").choose("CBInt", "Hachure verticale");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(edit(ClosedOutline, 1));
    EXPECT_EQ(symbol().LZo[0].Trait.Width, 35);
    EXPECT_EQ(symbol().LZo[1].Trait.Width, 35);
    EXPECT_EQ(symbol().LZo[1].Interieur.Style, TBrushStyle::bsVertical);
    EXPECT_NE(symbol().LZo[0].Interieur.Style, TBrushStyle::bsVertical);
    EXPECT_NE(symbol().LCo[0].Width, 35);
}

TEST_F(ZoneDialog, TransferringAllMovesEveryClosedOutlineOnceInOneStep)
{
    window().documentWithoutUndo().symbol().LZo.push_back(symbol().LZo[0]);
    const QString before = savedText();
    test::expectDialog("Dlg11", [](test::Ui& ui) {
        EXPECT_EQ(ui.text("CBFst"),
                  "Transférer TOUS  les contours fermés au fond du symbole ( 2 )");
        EXPECT_FALSE(ui.isShown("PanInfo"));
        ui.check("CBFs");
        EXPECT_TRUE(ui.isShown("PanInfo"));
        ui.check("CBFst");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(edit(ClosedOutline, 0));
    EXPECT_TRUE(symbol().LZo.empty());
    // One background was there already and two outlines join it. Outline 0 is chosen twice, by
    // itself and with all the others; moved twice, it would make 4.
    EXPECT_EQ(symbol().LFs.size(), 3u);
    EXPECT_TRUE(symbol().VueArmoire.FondVisible);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(ZoneDialog, AddingABackgroundAfterDeletingTheOthersIsOneStep)
{
    const QString before = savedText();
    test::expectDialog("Dlg22", [](test::Ui& ui) {
        EXPECT_TRUE(ui.isEnabled("CBSup"));
        ui.check("CBSup");
        EXPECT_TRUE(ui.ok()); // No question: the old background goes.
    });
    run(Cmd::AddBackground);
    ASSERT_EQ(symbol().LFs.size(), 1u);
    EXPECT_EQ(symbol().LFs[0].Interieur.Color, TColor::rgb(224, 224, 224));
    const TTaille extent = symbol().LFs[0].CalculerTaille();
    // The new background takes its size from the symbol and does not enlarge it, so both extents
    // are equal.
    EXPECT_EQ(extent, symbol().CalculerTaille(false));
    EXPECT_EQ(window().history().undoCount(), 1);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(ZoneDialog, ANoToTheBackgroundQuestionKeepsTheDialogOpenAndTheSymbolAsItWas)
{
    const QString before = savedText();
    test::expectDialog("Dlg22", [](test::Ui& ui) {
        test::expectMessage("Ce symbole comporte déjà un ou plusieurs", Answer::No);
        EXPECT_FALSE(ui.ok());
        // After the No, the next OK asks again. Both expectations match parts of the question,
        // each set just before the OK that raises it.
        test::expectMessage("Poursuivre", Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::AddBackground);
    EXPECT_EQ(symbol().LFs.size(), 2u);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(ZoneDialog, AnEmptySymbolHasNoSizeForABackground)
{
    // Replaces the symbol opened by the fixture. With no objects there is no extent to fill, and
    // with no background there is nothing for CBSup to delete.
    open(TSymbole());
    test::expectDialog("Dlg22", [](test::Ui& ui) {
        EXPECT_FALSE(ui.isEnabled("CBSup"));
        test::expectMessage("La taille du contour fermé ne peut être calculée.");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::AddBackground);
    EXPECT_FALSE(symbol().HasFond());
    EXPECT_EQ(window().history().undoCount(), 0);
}

TEST_F(ZoneDialog, TakingTheLastBackgroundOutClearsTheCabinetBackgroundInOneStep)
{
    // Switched on first, so that finding it off at the end shows the dialog's doing.
    window().documentWithoutUndo().symbol().VueArmoire.FondVisible = true;
    test::expectDialog("Dlg23", [](test::Ui& ui) {
        test::expectColorChooser("#0000ff");
        ui.click("ColorPanel").check("CBRe");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(edit(Background, 0));
    EXPECT_FALSE(symbol().HasFond());
    ASSERT_EQ(symbol().LZo.size(), 2u);
    // The symbol had one closed outline; the former background is added after it, at index 1, with
    // the colour just chosen.
    EXPECT_EQ(symbol().LZo[1].Trait.Color, TColor::rgb(0, 0, 255));
    EXPECT_FALSE(symbol().VueArmoire.FondVisible);
    EXPECT_EQ(window().history().undoCount(), 1);
}

} // namespace quimbel::plenor
