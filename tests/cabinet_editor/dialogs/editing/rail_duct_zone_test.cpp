/*
 * Checks how rails, ducts and reserved zones are defined, refused and changed through their
 * dialogs. A dialog built directly with aPlacer hands back its result and leaves the cabinet
 * alone, while the ModifierRail and ModifierZoneReserve calls open the dialog on an object of the
 * document and write an accepted change as an undo step. Fields are typed in millimetres and the
 * model holds hundredths, so many checks compare the two.
 */
#include "cabinet_editor/dialogs/rail_duct/rail_duct_dialog.h"
#include "cabinet_editor/dialogs/zone/reserved_zone_dialog.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/every_kind_cabinet.h"

namespace quimbel::mokran {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

using RailsAndDucts = MokranTest;

TEST_F(RailsAndDucts, ANewOneIsNamedAfterThoseOfItsKindAndRemembered)
{
    TArmoire cabinet = everyKindCabinet();
    // With 7 ducts the next name is G08, and with 99 rails it is R100: numbers are padded to two
    // digits and may grow to three.
    while (cabinet.ListG.size() < 7)
        cabinet.ListG.push_back(TGoulotte(0));
    while (cabinet.ListR.size() < 99)
        cabinet.ListR.push_back(TRail(0));
    // Not moved in, because the size of the local list is compared with the document's further
    // down.
    open(cabinet);

    TDlg103 duct(window(), TGoulotte(0), TDlgActionMode::aPlacer);
    Ui ui(duct);
    EXPECT_EQ(duct.windowTitle(), "Définir et placer une goulotte");
    EXPECT_EQ(ui.text("Edit1"), "G08");
    ui.type("SNL", "1000").type("SNH", "35").choose("CBDessin", "Lina 25 bleu / blanc");
    EXPECT_EQ(ui.text("PanTaille"), "1000 mm x 35 mm");
    ui.gallery("cabinet_duct_dialog");
    ASSERT_TRUE(ui.ok());
    const TGoulotte defined = duct.result();
    // 1000 mm typed is held as 100000 hundredths.
    EXPECT_EQ(defined.Dim.Longueur, 100000);
    EXPECT_EQ(defined.TypeGoulotte, TTypeGoulotte::tgLina25BB);
    EXPECT_EQ(cabinet.ListG.size(), window().document().ListG.size()) << "placing adds nothing";

    // Starts from the same blank duct as the first dialog, so the length shown stands for the
    // definition accepted there.
    TDlg103 next(window(), TGoulotte(0), TDlgActionMode::aPlacer);
    EXPECT_EQ(Ui(next).text("SNL"), "1000") << "the last definition comes back";
    next.reject();

    TDlg113 rail(window(), TRail(0), TDlgActionMode::aPlacer);
    EXPECT_EQ(Ui(rail).text("Edit1"), "R100");
    rail.reject();
}

TEST_F(RailsAndDucts, ItsEntriesRefuseWhatTheyCannotHold)
{
    open(everyKindCabinet());
    TDlg113 dialog(window(), TRail(0), TDlgActionMode::aPlacer);
    Ui ui(dialog);
    expectMessage("Longueur");
    EXPECT_FALSE(ui.type("SNL", "9").ok());
    // A refused OK leaves the dialog open for the next try. Length 10 now passes, so the message
    // moves on to the thickness: 0,005 mm is only half a hundredth.
    expectMessage("Epaisseur");
    EXPECT_FALSE(ui.type("SNL", "10").type("SN1", "0,005").ok());
    // A height of 0 is accepted, unlike a length of 9, and 0,5 is stored as 50.
    ui.type("SN1", "0,5").type("SNH", "0");
    ui.check("CBNom", false);
    EXPECT_FALSE(ui.isShown("SP1"));
    ASSERT_TRUE(ui.ok());
    EXPECT_EQ(dialog.result().Style.Width, 50);
    EXPECT_EQ(dialog.result().Dim.Hauteur, 0);
    EXPECT_FALSE(dialog.result().Champ.Visible);
}

TEST_F(RailsAndDucts, ChangingOneOfTheCabinetIsOneUndoStepThatKeepsItsHundredths)
{
    TArmoire cabinet = everyKindCabinet();
    // 35.5 mm is not a whole number of millimetres, so a dialog that rounded untouched fields
    // would be caught.
    cabinet.ListR.front().Dim.Hauteur = 3550;
    open(cabinet);
    const QString before = savedText();
    // Refers to the rail inside the document, so it shows the current values after each change.
    const TRail& rail = window().document().ListR.front();

    expectDialog("Dlg113", [](Ui& ui) { ui.ok(); });
    ModifierRail(window(), rail);
    EXPECT_EQ(window().history().undoCount(), 0) << "an OK that changes nothing takes no step";
    EXPECT_EQ(rail.Dim.Hauteur, 3550);

    expectDialog("Dlg113", [](Ui& ui) {
        EXPECT_EQ(ui.window().windowTitle(), "Modifier un rail");
        // The height is left untyped on purpose: it must still be 3550 after the other fields
        // change.
        ui.click("RBV").type("SNL", "600").choose("CBDessin", 2).ok();
    });
    ModifierRail(window(), rail);
    EXPECT_EQ(rail.Dim.Longueur, 60000);
    EXPECT_EQ(rail.TypeRail, TTypeRail::trInoxJaune);
    EXPECT_EQ(rail.Dim.Hauteur, 3550);
    EXPECT_EQ(window().history().undoCount(), 1);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

using ReservedZones = MokranTest;

TEST_F(ReservedZones, WidthsAreRoundedToEvenAndAStoredOddOneIsKept)
{
    TArmoire cabinet = everyKindCabinet();
    TZoneReserve& zone = cabinet.ListZr.front();
    // None of the three style buttons stands for psDash. An OK with no button checked must
    // therefore leave the stored style as it is.
    zone.Style.StyleR = TPenStyle::psDash;
    zone.Style.Width = 2500;
    open(cabinet);
    const TZoneReserve& shown = window().document().ListZr.front();
    const QString before = savedText();

    expectDialog("Dlg117", [](Ui& ui) {
        EXPECT_EQ(ui.text("SN1"), "25");
        EXPECT_FALSE(ui.isChecked("RB1") || ui.isChecked("RB2") || ui.isChecked("RB3"));
        ui.type("Edit1", "Réserve").ok();
    });
    ModifierZoneReserve(window(), shown);
    EXPECT_EQ(shown.Style.Width, 2500);
    EXPECT_EQ(shown.Style.StyleR, TPenStyle::psDash);
    EXPECT_EQ(shown.Text, "Réserve");
    EXPECT_EQ(window().history().undoCount(), 1);

    expectDialog("Dlg117", [](Ui& ui) {
        expectMessage("Epaisseur");
        EXPECT_FALSE(ui.type("SN1", "0,005").ok());
        // 0,125 mm is 12.5 hundredths, which ends as the even 12.
        ui.type("SN1", "0,125").click("RB2").choose("CB", 6).gallery("cabinet_reserved_zone");
        ui.ok();
    });
    ModifierZoneReserve(window(), shown);
    EXPECT_EQ(shown.Style.Width, 12);
    EXPECT_EQ(shown.Style.StyleR, TPenStyle::psDot);
    EXPECT_EQ(shown.Style.BrushInt, TBrushStyle::bsCross);
    EXPECT_EQ(window().history().undoCount(), 2);
    run(Cmd::Undo);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

} // namespace quimbel::mokran
