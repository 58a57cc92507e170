/*
 * Checks the mounting plate dialog and the cabinet preferences dialog, which both apply their
 * values to the folios chosen in a FolioScope panel. Each test opens the same three-folio cabinet,
 * keeps a copy or the saved text, works the dialog, then compares the folios that were chosen with
 * those that were not. Refused values must leave the document as it was. Updating a date is the
 * exception to the rule that Cancel changes nothing, because it takes an undo step of its own.
 */
#include "cabinet_editor/dialogs/plate/plate_dialog.h"
#include "cabinet_editor/dialogs/preferences/preferences_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/sample_symbols.h"

#include <gtest/gtest.h>

namespace quimbel::mokran {

using test::expectColorChooser;
using test::expectMessage;
using test::Ui;

namespace {

// The horizontal distance between the two points of each support symbol when the cabinet is built;
// the scaling test derives its expected widths from it.
constexpr int pinDistance = 4000;

/// Three folios at scales 1, 1 and 0.5, each with a support symbol and a mounted symbol.
TArmoire threeFolios()
{
    TArmoire cabinet;
    for (int order = 0; order < 3; ++order) {
        TFolioMK& folio = cabinet.ListFo.push_back(
            TFolioMK("Nom " + QString::number(order + 1), QString::number(order + 1), order, 2));
        folio.Orientation = TPrinterOrientation::poLandscape;
        folio.AffecterDimPage();
        // The last folio starts at half scale, so that bringing several folios to one new scale
        // takes a different ratio for each.
        folio.Echelle.Facteur = order == 2 ? 0.5 : 1;
        TSymboleSupport& support = folio.SymboleSupport[0];
        support.Symbole = sampleDevice("Cadre", {1000, 1000}, {1000 + pinDistance, 1000}, order);
        support.Visible = true;
        cabinet.ListS.push_back(
            sampleDevice("Q" + QString::number(order + 1), {8000, 8000}, {10000, 8000}, order));
    }
    return cabinet;
}

// Measures between the first two LBr points, which share one height, so the X difference is the
// whole width. The symbol must have at least these two points.
int supportWidth(const TArmoire& cabinet, int folio)
{
    const TSymbole& symbol = cabinet.folio(folio).SymboleSupport[0].Symbole;
    return symbol.LBr[1].Pos.X - symbol.LBr[0].Pos.X;
}

} // namespace

class CabinetPlateAndScale : public MokranTest {
protected:
    CabinetPlateAndScale() { open(threeFolios()); }

    int undoCount() { return window().history().undoCount(); }
};

TEST_F(CabinetPlateAndScale, APerforatedPlateGoesToTheChosenFoliosInTheChosenColour)
{
    // A full copy, since the comparisons with folios 0, 1 and 2 come after the document has
    // changed.
    const TArmoire before = cabinet();
    const int steps = undoCount();
    TDlg126 dialog(window());
    Ui ui(dialog);
    ui.click("RB3").type("SNX", "200").type("SNY", "150").type("SNXu", "190").type("SNYu", "140");
    ui.type("SNA1x", "3.3").type("SNA2x", "12.5").type("SNA2y", "12.5");
    // These two are counts of missing holes and are stored as typed, {2, 1}, whereas the width of
    // 200 becomes 20000 hundredths.
    ui.type("SNA3x", "2").type("SNA3y", "1");
    expectColorChooser("#00aa55");
    ui.click("ColorPanel");
    // Leaves out the middle folio, which must then come through unchanged.
    dialog.findChild<FolioScope*>()->setFolios({0, 2});
    ui.gallery("mokran_plate_dialog");
    ASSERT_TRUE(ui.ok());

    // Two folios changed, yet a single step: one undo has to bring them both back.
    EXPECT_EQ(undoCount(), steps + 1);
    for (const int index : {0, 2}) {
        const TFolioMK& folio = cabinet().folioMK(index);
        EXPECT_EQ(folio.Support.Nature, TNatureSupport::tsTolePerforee01);
        EXPECT_EQ(folio.Support.Dim.X, 20000);
        EXPECT_EQ(folio.Support.DimSpecial.nbTrouAbsent, (TPoint{2, 1}));
        EXPECT_EQ(folio.Support.Color, TColor::rgb(0x00, 0xaa, 0x55));
        // The plate is spread over the folios, but each keeps its own name and number.
        EXPECT_EQ(folio.Nom, before.folio(index).Nom);
        EXPECT_EQ(folio.Numero, before.folio(index).Numero);
    }
    EXPECT_EQ(cabinet().folioMK(1), before.folioMK(1));
    window().history().undo();
    EXPECT_EQ(cabinet().folioMK(0), before.folioMK(0));
}

TEST_F(CabinetPlateAndScale, DefaultFillsTheDialogAndCancelKeepsTheFolio)
{
    const TFolioMK before = cabinet().folioMK(0);
    TDlg126 dialog(window());
    Ui ui(dialog);
    ui.click("RB4");
    // The defaults replace all the dimensions in the dialog, so the button asks first.
    expectMessage("Initialiser l'ensemble des dimensions du support ?", Answer::Yes);
    ui.click("BtnDef");
    EXPECT_EQ(ui.text("SNX"), "153.7");
    EXPECT_EQ(ui.text("SNYu"), "231.3");
    EXPECT_EQ(ui.text("SNA3y"), "2");
    ui.cancel();
    EXPECT_EQ(cabinet().folioMK(0), before);
}

TEST_F(CabinetPlateAndScale, AGridWiderInsideThanOutsideIsRefused)
{
    const TFolioMK before = cabinet().folioMK(0);
    TDlg126 dialog(window());
    Ui ui(dialog);
    // An inner width of 160 against an outer one of 150.
    ui.click("RB4").type("SNX", "150").type("SNXu", "160");
    expectMessage("Xu ne peut dépasser X.");
    EXPECT_FALSE(ui.ok());
    ui.cancel();
    EXPECT_EQ(cabinet().folioMK(0), before);
}

TEST_F(CabinetPlateAndScale, EachChosenFolioIsScaledOnceByItsOwnRatio)
{
    const TArmoire before = cabinet();
    TDlg120 dialog(window());
    Ui ui(dialog);
    ui.type("SN1", "0,2").type("Edit1", "Echelle 1/5");
    EXPECT_EQ(ui.text("LabE1"), "Facteur d'échelle = 0.2: ");
    EXPECT_EQ(ui.text("LabE2"), "1m en réalité = 20 cm sur le dessin, dans Mokran");
    dialog.findChild<FolioScope*>()->setFolios({1, 2});
    ui.gallery("mokran_preferences_dialog");
    expectMessage("modifier l'échelle sur une armoire non vide", Answer::Yes);
    ASSERT_TRUE(ui.ok());

    // The visible folio was not chosen.
    EXPECT_EQ(cabinet().folioMK(0), before.folioMK(0));
    EXPECT_EQ(cabinet().folioMK(1).Echelle.Facteur, 0.2);
    EXPECT_EQ(cabinet().folioMK(2).Echelle.Commentaire, "Echelle 1/5");
    // From scale 1 to 0.2 the ratio is 1/5, so 4000 becomes 800. The next folio goes from 0.5 to
    // 0.2, a ratio of 2/5, which gives 1600. A folio scaled twice would miss these figures.
    EXPECT_EQ(supportWidth(cabinet(), 1), pinDistance / 5);
    EXPECT_EQ(supportWidth(cabinet(), 2), pinDistance * 2 / 5);
    EXPECT_EQ(cabinet().folio(2).Nom, "Nom 3");
}

TEST_F(CabinetPlateAndScale, ActualiserIsAStepOfItsOwnThatCancelKeeps)
{
    {
        Edit edit(window(), "date");
        TTexte& date = edit.document().ListT.push_back(TTexte());
        date.IndexChamp = 14;
        date.Text[0] = "01/01/2000";
        edit.commit();
    }
    // Counted after the edit that adds the date, so that only the button's step is measured.
    const int steps = undoCount();
    {
        TDlg120 dialog(window());
        Ui ui(dialog);
        // The cabinet's one date text has IndexChamp 14, the one that DateCreation updates;
        // DateRevision stays disabled.
        EXPECT_FALSE(ui.isEnabled("DateRevision"));
        ui.click("DateCreation");
        ui.cancel();
    }
    EXPECT_EQ(undoCount(), steps + 1);
    // Only compared with the old date, as the new one depends on the day the test runs.
    EXPECT_NE(cabinet().ListT[0].Text[0], "01/01/2000");
    window().history().undo();
    EXPECT_EQ(cabinet().ListT[0].Text[0], "01/01/2000");
}

TEST_F(CabinetPlateAndScale, AScaleOutOfRangeIsRefusedAndChangesNothing)
{
    const QString before = savedText();
    TDlg120 dialog(window());
    Ui ui(dialog);
    ui.type("SN1", "0,01");
    // 0,01 lies below the lower limit of 0.05. The label reports it while typing, and OK refuses
    // it again with a message.
    EXPECT_EQ(ui.text("LabE1"), "Erreur: L'échelle du folio doit");
    expectMessage("De 0.05 à 1");
    EXPECT_FALSE(ui.ok());
    ui.cancel();
    EXPECT_EQ(savedText(), before);
}

TEST_F(CabinetPlateAndScale, TheWindowsCommandsOpenThem)
{
    const QString before = savedText();
    for (const auto& [command, name] :
         {std::pair{Cmd::CabinetPreferences, "Dlg120"}, std::pair{Cmd::MountingPlate, "Dlg126"},
          std::pair{Cmd::LineStyle, "Dlg108ZV"}}) {
        // Announced afresh on each turn, before the command that opens the dialog.
        test::expectDialog(name, [](Ui& ui) { ui.cancel(); });
        run(command);
    }
    EXPECT_EQ(savedText(), before);
}

} // namespace quimbel::mokran
