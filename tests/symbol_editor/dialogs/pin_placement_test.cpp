/*
 * Covers the pin dialog Dlg01 in its two modes and the renumbering dialog Dlg06. Placing hands the
 * choices back to the caller and leaves the symbol alone, while modifying writes them to the
 * symbol as one undo step. What was accepted with OK is offered again the next time a pin is
 * placed or a first number is asked.
 */
#include "core/foundation/files/text_file.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/test_environment.h"
#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/ui.h"
#include "symbol_editor/dialogs/data/pin_placement_dialog.h"
#include "symbol_editor/dialogs/data/renumber_dialog.h"

namespace quimbel::plenor {

using test::expectDialog;
using test::Ui;
using PinPlacement = PlenorTest;

TEST_F(PinPlacement, PlaceModeChangesNothingAndHandsTheSymbolWideChangesToThePlacing)
{
    open();
    const TSymbole before = symbol();
    TBroche model = before.LBr[0];
    expectDialog("Dlg01", [](Ui& ui) {
        ui.type("Edit1", "CLK").type("Edit2", "7");
        // RB25 is one of the length buttons RB20 to RB26. Ticking CB_Longueur sends its length to
        // every pin when the changes are applied; Genre has no such tick and stays with the model.
        ui.click("RB25").check("CB_Longueur").click("RB12").check("CB_TypeE");
        ui.check("CB2", false);
        ui.gallery("plenor_pin_placement");
        EXPECT_TRUE(ui.ok());
    });
    const std::optional<PinWideChanges> changes = askPinToPlace(window(), model);
    ASSERT_TRUE(changes);
    EXPECT_EQ(symbol(), before);
    EXPECT_EQ(window().history().undoCount(), 0);
    EXPECT_EQ(changes->model.Nom, "CLK");
    EXPECT_EQ(changes->model.Long, 600);
    EXPECT_EQ(changes->model.Genre, TGenreBroche::clock);
    EXPECT_TRUE(changes->Rafraichir(before));

    TSymbole placed = before;
    // Nothing reaches a symbol until the caller applies the changes, here to a copy so that
    // `before` stays available for comparison.
    changes->applyTo(placed);
    EXPECT_FALSE(placed.Divers.AfficherNomBroche);
    for (const TBroche& pin : placed.LBr) {
        EXPECT_EQ(pin.Long, 600);
        EXPECT_EQ(pin.Genre, before.LBr[0].Genre); // Its box was not ticked.
    }

    // The next placing starts where this one was left.
    expectDialog("Dlg01", [](Ui& ui) {
        EXPECT_EQ(ui.text("Edit1"), "CLK");
        EXPECT_TRUE(ui.isChecked("RB25"));
        ui.cancel();
    });
    EXPECT_FALSE(askPinToPlace(window(), model));
}

TEST_F(PinPlacement, ModifyModeKeepsAnOddLengthAndTakesOneStep)
{
    TSymbole sample = sampleSymbol();
    // 150 matches none of the seven length buttons, so none is checked, and OK has to keep 150
    // instead of replacing it with a button's length.
    sample.LBr[0].ChangerLongueur(150);
    open(sample);
    expectDialog("Dlg01", [](Ui& ui) {
        EXPECT_THAT(ui.window().windowTitle().toStdString(),
                    testing::HasSubstr("Modifier une broche"));
        for (const char* length : {"RB20", "RB21", "RB22", "RB23", "RB24", "RB25", "RB26"})
            EXPECT_FALSE(ui.isChecked(length)) << length;
        // 0xA4 also encloses the section names of a symbol file, as in the file text of
        // save_test.cpp. A name with it is refused and the dialog stays open for the next try.
        ui.type("Edit1", QString("a") + QChar(0xA4));
        test::expectMessage("");
        EXPECT_FALSE(ui.ok());
        ui.type("Edit1", "EN").check("CB_TypeF").click("RB31");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(modifyPin(window(), 0));
    EXPECT_EQ(symbol().LBr[0].Long, 150);
    EXPECT_EQ(symbol().LBr[0].Nom, "EN");
    // Only pin 0 is being edited; pin 1 gets its type through CB_TypeF, and both changes share one
    // undo step.
    EXPECT_EQ(symbol().LBr[1].TypeF, TTypeBrocheF::sortie);
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(PinPlacement, CancelInModifyModeLeavesTheSavedTextEqual)
{
    open();
    const QString path = test::scratchPath("avant.xsy");
    writeSymbolFile(symbol(), path);
    const QString before = readTextFile(path);
    expectDialog("Dlg01", [](Ui& ui) {
        ui.check("CB1", false).check("CB2", false).check("CB_Longueur").click("RB26");
        ui.cancel();
    });
    EXPECT_FALSE(modifyPin(window(), 1));
    writeSymbolFile(symbol(), path);
    EXPECT_EQ(readTextFile(path), before);
}

TEST_F(PinPlacement, TheRenumberingStartIsAskedAndKeptForTheNextUse)
{
    open();
    expectDialog("Dlg06", [](Ui& ui) {
        EXPECT_EQ(ui.text("SN1"), "1");
        ui.type("SN1", "21");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_EQ(askFirstPinNumber(window()), 21);
    expectDialog("Dlg06", [](Ui& ui) {
        EXPECT_EQ(ui.text("SN1"), "21");
        ui.cancel();
    });
    // A cancelled dialog gives 1, not the 21 it was showing.
    EXPECT_EQ(askFirstPinNumber(window()), 1);
    EXPECT_EQ(window().history().undoCount(), 0); // The tool's renumbering takes the steps.
}

} // namespace quimbel::plenor
