/*
 * Checks what the line style and text dialogs write into a cabinet, and when. The fixture opens
 * one folio with a rectangle, a dimension and a text, each at index 0 of its own list. Values
 * typed in a dialog must stay out of the document until OK, and an accepted style or identifier
 * must undo to the very same saved text. The gaps of a dimension reach further: they also go to
 * the running options and the options file.
 */
#include "core/editor/dialogs/drawing/line_style_dialog.h"
#include "core/editor/dialogs/text/text_dialog.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "support/cabinet_editor/mokran_test.h"

namespace quimbel::mokran {

using test::expectDialog;
using test::Ui;

namespace {

TArmoire withDrawings()
{
    TArmoire cabinet;
    cabinet.ListFo.push_back(TFolioMK("Nom 1", "1", 0, 2));
    cabinet.ListDst.push_back(
        TDessinDsT(0, TDessinSansTexte::dst_rect, {4000, 4000}, {8000, 6000}, {}));
    cabinet.ListDat.push_back(
        TDessinDaT(0, TDessinAvecTexte::dat_flCc, {4000, 10000}, {12000, 10000}, {}));
    // push_back returns the stored element, so the text is filled in place.
    TTexte& text = cabinet.ListT.push_back(TTexte());
    text.Text[0] = "Armoire A";
    text.Pos = {4000, 14000};
    return cabinet;
}

} // namespace

class CabinetLineStyle : public MokranTest {
protected:
    // Runs for each test, which therefore starts from its own untouched cabinet.
    CabinetLineStyle() { open(withDrawings()); }
};

TEST_F(CabinetLineStyle, ADrawingsStyleIsOneStepThatUndoesToTheSameText)
{
    const QString before = savedText();
    const int steps = window().history().undoCount();
    expectDialog("Dlg108ZV", [](Ui& ui) {
        ui.type("SN1", "1,5").click("RB3");
        EXPECT_TRUE(ui.ok());
    });
    ModifierDessinDst(window(), cabinet().ListDst[0], TDlgActionMode::aModifier);
    EXPECT_EQ(cabinet().ListDst[0].Style.Width, 150);
    EXPECT_EQ(window().history().undoCount(), steps + 1);
    window().history().undo();
    EXPECT_EQ(savedText(), before);
}

TEST_F(CabinetLineStyle, TheGapsOfADimensionAreTheProgramsAndWaitForOk)
{
    // Taken by value, as a reference would follow the very change that the check after Cancel
    // looks for.
    const TOptionCotation gaps = cabinet().OptionCotation;
    expectDialog("Dlg108ZV", [](Ui& ui) {
        ui.type("SNE1", "3").type("SNE2", "4");
        ui.gallery("mokran_dimension_gaps");
        ui.cancel();
    });
    ModifierDessinDat(window(), cabinet().ListDat[0]);
    EXPECT_EQ(cabinet().OptionCotation, gaps);

    expectDialog("Dlg108ZV", [](Ui& ui) {
        // The same gaps as before, now accepted: 3 and 4 become 300 and 400 in hundredths.
        ui.type("SNE1", "3").type("SNE2", "4").check("CBCot");
        EXPECT_TRUE(ui.ok());
    });
    ModifierDessinDat(window(), cabinet().ListDat[0]);
    EXPECT_EQ(cabinet().OptionCotation.Espace1, 300);
    EXPECT_EQ(OptionsCourantes.Cotation.Espace2, 400);
    // Read from disk straight after OK, so the write may not wait until the program closes.
    const TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    EXPECT_EQ(file.ReadInteger("Cotation", "E1"), 300);
    EXPECT_EQ(file.ReadInteger("Cotation", "E2"), 400);
}

TEST_F(CabinetLineStyle, ATextsIdentifierWaitsForOkAndIsOneStep)
{
    const QString before = savedText();
    const TTexte& text = cabinet().ListT[0];
    {
        TDlg105ZV dialog(window(), text, TDlgActionMode::aModifier);
        Ui ui(dialog);
        ui.type("EditAtt", "ID7").type("Edit1", "Armoire B");
        ui.cancel();
    }
    EXPECT_EQ(savedText(), before);

    TDlg105ZV dialog(window(), text, TDlgActionMode::aModifier);
    Ui ui(dialog);
    ui.type("EditAtt", "ID7");
    ASSERT_TRUE(ui.ok());
    {
        // Here the caller opens the edit and the dialog only fills it in; the commit turns that
        // into the single step undone below.
        Edit<EditorHost> edit(window(), "texte");
        dialog.applyTo(edit, text);
        edit.commit();
    }
    EXPECT_EQ(cabinet().ListT[0].Attribut.ID, "ID7");
    window().history().undo();
    EXPECT_EQ(savedText(), before);
}

} // namespace quimbel::mokran
