/*
 * Tests the dialog that defines a cabinet symbol, both from nothing and from an existing drawing.
 * A test opens a sample cabinet, registers a handler that plays the user inside the modal dialog,
 * then runs the command that opens it. The handler has to be registered first, because control
 * returns to the test only after the dialog has closed. Saved text taken before and after shows
 * whether the cabinet changed and whether one undo restores it.
 */
#include "cabinet_editor/dialogs/symbol/define_symbol_dialog.h"
#include "core/model/symbol/operations/background.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/sample_symbols.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace quimbel::mokran {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

namespace {

// The three channels are equal, so the value reads the same in RGB and BGR order.
constexpr TColor backgroundGrey{0xC0C0C0};

/// One folio drawn at half size, with S2 and S3 on it.
TArmoire halfScaleCabinet()
{
    TArmoire cabinet;
    // push_back returns a reference to the stored folio, so the scale set below lands in the
    // cabinet and not in a copy.
    TFolioMK& folio = cabinet.ListFo.push_back(TFolioMK("F1", "1", 0, 2));
    folio.Echelle = {.Facteur = 0.5, .Commentaire = "Echelle 1/2", .Num = 1, .Den = 2};
    // S1 is left unused on purpose of the naming check: the dialog is expected to propose S4, the
    // number after the highest one, and not the first gap.
    cabinet.ListS.push_back(sampleCoil("S2", {6000, 5000}, 0));
    cabinet.ListS.push_back(sampleCoil("S3", {9000, 5000}, 0));
    return cabinet;
}

// Reads the symbol from the dialog as it stands at the call, so call it again after changing a
// control.
const TSymbole& defined(Ui& ui)
{
    return ui.window<TDlg124>().symbol();
}

} // namespace

using DefineCabinetSymbol = MokranTest;

TEST_F(DefineCabinetSymbol, TheSymbolGetsTheNextNameItsBackgroundAndMarginsAndFollowsTheMouse)
{
    open(halfScaleCabinet());
    const QString before = savedText();
    expectDialog("Dlg124", [](Ui& ui) {
        EXPECT_EQ(ui.get<QLineEdit>("EditN").text(), "S4");
        ui.click("RBRect").type("SNX", "30").type("SNY", "20").type("SNG", "5");
        ui.click("BitBtn11").gallery("cabinet_define_symbol");
        const TSymbole& symbol = defined(ui);
        // 30 mm typed is 3000 hundredths: inside the dialog the symbol has its full size, whatever
        // the folio's scale.
        EXPECT_EQ(symbol.CalculerTaille_Contour()->width(), 3000);
        EXPECT_EQ(symbol.VueArmoire.Dimension.Marge, (TMarge{.G = 500}));
        EXPECT_EQ(CouleurFond(symbol), backgroundGrey);
        // BitBtn10 clears the margins, even though 5 was typed just before.
        ui.type("SNG", "5").click("BitBtn10");
        EXPECT_EQ(defined(ui).VueArmoire.Dimension.Marge, TMarge{});
        ui.check("CBFond", false);
        EXPECT_FALSE(CouleurFond(defined(ui)).has_value());
        EXPECT_FALSE(defined(ui).VueArmoire.FondVisible);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::DefineSymbol);
    // Accepting the dialog leaves the cabinet untouched; the symbol joins it at the click below.
    EXPECT_EQ(savedText(), before);

    test::answerOtherModals([](QWidget&) {});
    click({8000, 8000});
    // An ASSERT, because the next line reads index 2 and must not run on a shorter list.
    ASSERT_EQ(cabinet().ListS.size(), 3);
    const TSymbole& placed = cabinet().ListS[2];
    EXPECT_EQ(placed.Nom(), "S4");
    // At the folio's scale: 30 mm drawn as 15.
    EXPECT_EQ(placed.CalculerTaille_Contour()->width(), 1500);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(DefineCabinetSymbol, ARoundedRectangleIsFilledAndACircleHasItsBackground)
{
    open(halfScaleCabinet());
    expectDialog("Dlg124", [](Ui& ui) {
        ui.click("RBRectA").type("SNX", "30").type("SNY", "15");
        // The rounded rectangle reports no background colour; its filling shows up in LZo instead.
        EXPECT_FALSE(CouleurFond(defined(ui)).has_value());
        EXPECT_FALSE(defined(ui).LZo.empty());
        ui.click("RBCercle").type("SNX", "20");
        ASSERT_EQ(defined(ui).LAr.size(), 1u);
        // The width of 20 mm is the diameter: 2000 hundredths, hence a radius of 1000.
        EXPECT_EQ(defined(ui).LAr[0].Rayon, 1000);
        EXPECT_EQ(CouleurFond(defined(ui)), backgroundGrey);
        ui.cancel();
    });
    run(Cmd::DefineSymbol);
}

TEST_F(DefineCabinetSymbol, ADrawingBecomesASymbolInItsPlaceInOneStep)
{
    TArmoire drawn = halfScaleCabinet();
    drawn.ListDst.push_back(TDessinDsT(0, TDessinSansTexte::dst_rect, {4000, 4000}, {6000, 7000}));
    open(std::move(drawn));
    const QString before = savedText();
    run(Cmd::Modify);
    // The menu and the dialog both open during the right click below, so both answers are set up
    // before it.
    test::expectMenu("Transformer en symbole");
    expectDialog("Dlg124", [](Ui& ui) {
        EXPECT_TRUE(ui.isChecked("RBRect"));
        EXPECT_TRUE(ui.isChecked("CBTrRS"));
        EXPECT_TRUE(ui.ok());
    });
    // The point lies on the rectangle's left edge: x is 4000, and y is between 4000 and 7000.
    rightClick({4000, 5000});

    // The drawing is replaced, not copied. The single undo below has to bring it back and remove
    // the symbol at once.
    EXPECT_TRUE(cabinet().ListDst.empty());
    ASSERT_EQ(cabinet().ListS.size(), 3);
    // Where the drawing was, at its size: the folio's scale does not apply.
    EXPECT_EQ(cabinet().ListS[2].CalculerTaille_Contour(), (TTaille{4000, 4000, 6000, 7000}));
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(DefineCabinetSymbol, PlacerIsAStepOfItsOwnAndANameInUseIsAskedWhateverItsCase)
{
    open(halfScaleCabinet());
    const QString before = savedText();
    expectDialog("Dlg124", [](Ui& ui) {
        // The first click places the symbol while the dialog stays open. The second one asks
        // before placing it again, and No keeps the count at one.
        ui.click("BitBtn1");
        expectMessage("a déjà été placée", Answer::No);
        ui.click("BitBtn1");
        expectMessage("IL existe déjà un symbole de ce nom", Answer::No);
        // The lower-case s2 clashes with the existing S2. Answering No refuses the OK, so the
        // dialog is still open and has to be cancelled.
        EXPECT_FALSE(ui.type("EditN", "s2").ok());
        ui.cancel();
    });
    run(Cmd::DefineSymbol);

    // The two sample symbols and the placed one: the cancel did not take back what BitBtn1 had
    // done.
    ASSERT_EQ(cabinet().ListS.size(), 3);
    EXPECT_EQ(cabinet().ListS[2].Origine, (TPoint{1600, 1600}));
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(DefineCabinetSymbol, TheWindowOpensWhereItWasLeft)
{
    open(halfScaleCabinet());
    // Declared outside the handlers because the first one writes it and the second one compares
    // with it.
    QRect moved;
    expectDialog("Dlg124", [&](Ui& ui) {
        TDlg124& dialog = ui.window<TDlg124>();
        // Growing the current size by 20 in both directions makes sure that the expected geometry
        // differs from the one the dialog opened with.
        moved = QRect({60, 70}, dialog.size() + QSize(20, 20));
        dialog.setGeometry(moved);
        ui.cancel();
    });
    run(Cmd::DefineSymbol);
    expectDialog("Dlg124", [&](Ui& ui) {
        EXPECT_EQ(ui.window<TDlg124>().geometry(), moved);
        ui.cancel();
    });
    run(Cmd::DefineSymbol);
}

TEST_F(DefineCabinetSymbol, CancelAfterEveryControlChangesNothing)
{
    TArmoire drawn = halfScaleCabinet();
    drawn.ListDst.push_back(TDessinDsT(0, TDessinSansTexte::dst_cerc, {4000, 4000}, {6000, 6000}));
    open(std::move(drawn));
    const QString before = savedText();
    run(Cmd::Modify);
    test::expectMenu("Transformer en symbole");
    expectDialog("Dlg124", [](Ui& ui) {
        EXPECT_TRUE(ui.isChecked("RBCercle"));
        ui.type("SNX", "12").type("EditN", "K1").check("CB1", false).type("EditV", "V");
        ui.check("CB2").type("Edit3", "K").check("CBTrait").check("CBFond", false);
        ui.type("SNH", "3").type("SNB", "4").type("SND", "5").click("RBP3");
        ui.type("SNPX", "20").type("SNPY", "30").click("BitBtn11").check("CBRefresh");
        ui.check("CBTrRS", false).cancel();
    });
    // A circle between those corners has its centre at (5000, 5000) and a radius of 1000, so this
    // point is its leftmost one.
    rightClick({4000, 5000});
    EXPECT_EQ(savedText(), before);
    // Equal text alone would not reveal a step that was recorded without changing anything.
    EXPECT_FALSE(window().history().canUndo());
}

} // namespace quimbel::mokran
