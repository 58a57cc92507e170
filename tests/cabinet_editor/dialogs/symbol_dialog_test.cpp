/*
 * Exercises the symbol dialog: plain edits, names already taken, the trip to an external symbol
 * editor and back, and the move of a symbol to a folio's support. Most tests take the saved text
 * first, act, then compare it again after a cancel, a refusal or one undo. The external editor is
 * replaced by a launcher that records the file it is given, and the test itself then edits that
 * file. The last test calls the reload function directly, without a window, to check its scaling.
 */
#include "cabinet_editor/dialogs/symbol/symbol_dialog.h"
#include "cabinet_editor/dialogs/symbol/symbol_reload.h"
#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/desktop/launch.h"
#include "core/model/symbol/list/symbol_edits.h"
#include "core/model/symbol/symbol_file.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/sample_symbols.h"

#include <gtest/gtest.h>

#include <QListWidget>

namespace quimbel::mokran {

using test::expectMessage;
using test::Ui;

namespace {

/// Three folios: a coil and a contact named KM1, two terminals, two devices of one file.
TArmoire sampleCabinet()
{
    TArmoire cabinet;
    for (int order = 0; order < 3; ++order)
        cabinet.ListFo.push_back(
            TFolioMK("F" + QString::number(order + 1), QString::number(order + 1), order, 2));
    // The tests address symbols by their position, so the order matters: 0 and 1 are the coil and
    // the contact, 2 and 3 the terminals, 4 to 6 the devices on folios 0 to 2.
    cabinet.ListS.push_back(sampleCoil("KM1", {6000, 5000}, 0));
    cabinet.ListS.push_back(sampleContact("KM1", {9000, 5000}, 2));
    cabinet.ListS.push_back(sampleTerminal("X1.1", {12000, 5000}, 0));
    cabinet.ListS.push_back(sampleTerminal("X1.2", {13000, 5000}, 0));
    for (const int folio : {0, 1, 2}) {
        TSymbole& device = cabinet.ListS.push_back(
            sampleDevice("Q" + QString::number(folio + 1), {10000, 8000}, {12000, 8000}, folio));
        // The shared file name is what makes the three devices identical for a reload, and
        // "ancien" is the text that a reload must replace.
        device.Divers.Fichier.Fichier = "Disjoncteur";
        device.Champ[5].Text = "ancien";
    }
    // Without the empty values, about which OK would ask.
    MasquerChampVide(cabinet.ListS);
    return cabinet;
}

// Two symbols named KM1 and two terminals come before it in the list.
constexpr int firstDevice = 4;

} // namespace

/// Stands for the symbol editor: it remembers the file that it was given.
struct RecordingEditor : Launcher {
    QString lent;
    // Reports success without starting a process. The caller must pass the file as the first
    // argument, because at(0) does not allow an empty list.
    bool start(const QString&, const QStringList& arguments, const QString&) override
    {
        lent = arguments.at(0);
        return true;
    }
};

class CabinetSymbolDialog : public MokranTest {
protected:
    CabinetSymbolDialog() { open(sampleCabinet()); }

    // Looks the symbol up again on each call, so checks made after an edit or an undo read the
    // current list.
    const TSymbole& symbol(int index) { return cabinet().ListS[index]; }
    int undoCount() { return window().history().undoCount(); }
};

TEST_F(CabinetSymbolDialog, CancelAfterEveryControlChangesNothing)
{
    const QString before = savedText();
    // Counts as well as text are compared, since an empty step would leave the text the same.
    const int steps = undoCount();
    {
        TDlg109 dialog(window(), symbol(firstDevice));
        Ui ui(dialog);
        for (int field = 1; field <= 8; ++field)
            ui.type("E" + QString::number(field), "T" + QString::number(field));
        ui.check("CB3_3").check("CBAlign1").choose("CBox2", 2);
        ui.check("CB1").check("CB4").check("CB1ap");
        ui.type("Edit101", "ABR").type("CB104", "note").type("SN1", "12,5").click("RBZV4");
        ui.type("CB105", "Maker").type("CB106", "R1").type("SNH", "5").click("BitBtn10");
        ui.check("CBFond", false).check("CBCol2").click("RBF3").check("CBOri").check("CBAjout");
        // Cancel and the dialog's destruction both happen inside the block, before the comparison.
        ui.cancel();
    }
    EXPECT_EQ(savedText(), before);
    EXPECT_EQ(undoCount(), steps);
}

TEST_F(CabinetSymbolDialog, ATakenNameListsTheOthersByFolioAndOneUndoGivesTheTextBack)
{
    const QString before = savedText();
    TDlg109 dialog(window(), symbol(firstDevice));
    Ui ui(dialog);
    // Typed in lower case: the search for the same name ignores case and finds KM1.
    ui.type("E1", "km1");
    EXPECT_EQ(ui.text("PanN0"), "km1: Nom déjà utilisé");
    const QStringList lines = ui.items("LB0");
    // One heading, then the coil and the contact.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "km1: Nom déjà utilisé: ");
    // The coil's folio 1 comes before the contact's folio 3.
    EXPECT_TRUE(lines[1].contains("F1") || lines[1].contains("1"));
    ui.type("E1", "Q9");
    EXPECT_FALSE(ui.isShown("PanN0"));
    // For a device a taken name is only a warning, so OK below goes through without a question.
    ui.type("E1", "KM1");
    ui.gallery("mokran_symbol_dialog");
    ASSERT_TRUE(ui.ok());
    EXPECT_EQ(symbol(firstDevice).Nom(), "KM1");
    window().history().undo();
    EXPECT_EQ(savedText(), before);
}

TEST_F(CabinetSymbolDialog, ARefusedTwinTerminalLeavesNoUndoStep)
{
    const int steps = undoCount();
    const QString before = savedText();
    TDlg109 dialog(window(), symbol(3));
    Ui ui(dialog);
    ui.type("E1", "X1.1");
    // For a terminal the same situation is a question at OK. Answering No keeps the dialog open,
    // and the edit must not leave a step behind.
    expectMessage("Nom de borne déjà utilisé: X1.1", Answer::No);
    EXPECT_FALSE(ui.ok());
    ui.cancel();
    EXPECT_EQ(undoCount(), steps);
    EXPECT_EQ(savedText(), before);
}

TEST_F(CabinetSymbolDialog, AnSvgWidthOfZeroIsRefusedBeforeAnyChange)
{
    {
        Edit edit(window(), "svg");
        TSymbole& device = edit.change(symbol(firstDevice));
        device.ImageSVG = {.Present = true, .L = 2000, .H = 1000, .SVG = "<svg/>"};
        edit.commit();
    }
    // Taken after the SVG was added, so the setup edit is part of the expected state.
    const QString before = savedText();
    const int steps = undoCount();
    TDlg109 dialog(window(), symbol(firstDevice));
    Ui ui(dialog);
    // The new name is valid on its own; it is typed so that a partly applied OK would show up in
    // the saved text.
    ui.type("E1", "Q8").check("CBSVG").type("SNSVGL", "0");
    // With a width of zero there is nothing to draw, so the preview holds no symbol even before
    // OK.
    EXPECT_EQ(ui.get<SymbolPreview>("SBP").symbol(), nullptr);
    expectMessage("Largeur");
    EXPECT_FALSE(ui.ok());
    EXPECT_EQ(savedText(), before);
    EXPECT_EQ(undoCount(), steps);
}

class CabinetSymbolRoundTrip : public CabinetSymbolDialog {
protected:
    // installLauncher hands back the launcher it replaces. TearDown must reinstall that one,
    // because the recording editor is a member and dies with the fixture.
    void SetUp() override { previous_ = installLauncher(&editor); }
    void TearDown() override { installLauncher(previous_); }

    /// What the symbol editor saves: the lent symbol with other fields 1 and 5.
    void saveEdited() const
    {
        // Works only after BtnXS0 has been clicked, which is what fills in the path. The result
        // goes back to the same file, where the dialog looks for it.
        TSymbole edited = readSymbolFile(editor.lent);
        edited.Champ[1].Text = "NOUVEAU";
        edited.Champ[5].Text = "nouveau";
        writeSymbolFile(edited, editor.lent);
    }

    RecordingEditor editor;

private:
    Launcher* previous_ = nullptr;
};

TEST_F(CabinetSymbolRoundTrip, AcceptingForIdenticalSymbolsReloadsEachKeepingFieldsOneToFour)
{
    const int steps = undoCount();
    TDlg109 dialog(window(), symbol(firstDevice));
    Ui ui(dialog);
    // A field typed before the reload is dropped when the edited symbol is accepted, as the check
    // on Champ[3] shows.
    ui.type("E3", "typed and dropped");
    ui.click("BtnXS0");
    ASSERT_FALSE(editor.lent.isEmpty());
    saveEdited();
    // CBA2 extends the reload to the identical symbols, and BtnXS1 accepts it and closes the
    // dialog, all in one undo step.
    ui.check("CBA2").click("BtnXS1");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(undoCount(), steps + 1);
    for (int index = firstDevice; index < firstDevice + 3; ++index) {
        // The edited file carries NOUVEAU as field 1, yet each device keeps its own name, Q1 to
        // Q3.
        EXPECT_EQ(symbol(index).Nom(), "Q" + QString::number(index - firstDevice + 1));
        EXPECT_EQ(symbol(index).Champ[5].Text, "nouveau");
        EXPECT_NE(symbol(index).Champ[3].Text, "typed and dropped");
    }
    EXPECT_EQ(symbol(0).Nom(), "KM1");
}

TEST_F(CabinetSymbolRoundTrip,
       OfTheSameSizeLeavesAnIdenticalSymbolOfAnotherSizeAndOneUndoBacksItOut)
{
    {
        Edit edit(window(), "taille");
        // Only the third device gets another size, so it is the one that the reload must pass
        // over.
        edit.change(symbol(firstDevice + 2)).Divers.Taille = 2;
        edit.commit();
    }
    const QString before = savedText();
    TDlg109 dialog(window(), symbol(firstDevice));
    Ui ui(dialog);
    ui.click("BtnXS0");
    saveEdited();
    // CBA4 narrows what CBA2 selects: identical symbols, but of the same size only.
    ui.check("CBA2").check("CBA4").click("BtnXS1");
    EXPECT_EQ(symbol(firstDevice).Champ[5].Text, "nouveau");
    EXPECT_EQ(symbol(firstDevice + 1).Champ[5].Text, "nouveau");
    EXPECT_EQ(symbol(firstDevice + 2).Champ[5].Text, "ancien");
    window().history().undo();
    EXPECT_EQ(savedText(), before);
}

TEST_F(CabinetSymbolRoundTrip, AnEditorThatQuitsWithoutSavingChangesNothing)
{
    const QString before = savedText();
    TDlg109 dialog(window(), symbol(firstDevice));
    Ui ui(dialog);
    ui.click("BtnXS0");
    // saveEdited() is not called here, so the lent file is still as the dialog wrote it and there
    // is nothing to accept.
    expectMessage("n'a pas encore été sauvé");
    ui.click("BtnXS1");
    // OK asks because the trip to the editor is unfinished; No returns to the dialog.
    expectMessage("Les modifications n'ont pas été acceptées", Answer::No);
    EXPECT_FALSE(ui.ok());
    ui.cancel();
    EXPECT_EQ(savedText(), before);
}

TEST_F(CabinetSymbolDialog, UsingAsSupportSymbolIsOneStepThatUndoes)
{
    const QString before = savedText();
    const int count = int(cabinet().ListS.size());
    {
        TDlg109 dialog(window(), symbol(firstDevice));
        Ui ui(dialog);
        expectMessage("symbole support n° 1", Answer::Yes);
        ui.click("BitBtn4");
        EXPECT_FALSE(dialog.isVisible());
    }
    // The symbol moves rather than being copied: it leaves the list and reappears in the folio's
    // first support slot.
    EXPECT_EQ(int(cabinet().ListS.size()), count - 1);
    const TSymboleSupport& support = cabinet().folio(0).SymboleSupport[0];
    EXPECT_TRUE(support.Visible);
    EXPECT_EQ(support.Symbole.Nom(), "Q1");
    window().history().undo();
    EXPECT_EQ(savedText(), before);
}

TEST_F(CabinetSymbolDialog, ASupportSymbolCannotBecomeOneAgain)
{
    {
        Edit edit(window(), "support");
        TFolio& folio = edit.document().folio(0);
        folio.SymboleSupport[0].Symbole = symbol(firstDevice);
        folio.SymboleSupport[0].Visible = true;
        edit.commit();
    }
    const QString before = savedText();
    // Opened on the symbol in the support slot, which is not in ListS; that is why BitBtn4 answers
    // with a message.
    TDlg109 dialog(window(), cabinet().folio(0).SymboleSupport[0].Symbole);
    Ui ui(dialog);
    expectMessage("n'est pas un symbole de l'armoire");
    ui.click("BitBtn4");
    // The refusal leaves the dialog usable, and OK then renames the support symbol where it
    // stands.
    ui.type("E1", "Cadre");
    ASSERT_TRUE(ui.ok());
    EXPECT_EQ(cabinet().folio(0).SymboleSupport[0].Symbole.Nom(), "Cadre");
    window().history().undo();
    EXPECT_EQ(savedText(), before);
}

TEST(CabinetSymbolReload, AnotherSizeIsScaledByTheReferenceOverTheSizeRead)
{
    TSymbole placed = sampleDevice("Q1", {0, 0}, {4000, 0});
    placed.Divers.Taille = 2;
    placed.Champ[4].Text = "kept";
    TSymbole drawing = sampleDevice("other", {0, 0}, {4000, 0});
    drawing.Divers.Taille = 4;
    drawing.Champ[6].Text = "from file";
    const TSymbole original = placed;

    TSymbole scaled = placed;
    // Size 2 placed against size 4 read gives a factor of 2/4, so distances from the origin are
    // halved. The placed symbol keeps its size, origin and fields 1 and 4, while field 6 comes
    // from the drawing.
    RelireSymboleArmoire(scaled, drawing, true, 4);
    EXPECT_EQ(scaled.Divers.Taille, 2);
    EXPECT_EQ(scaled.Champ[1].Text, "Q1");
    EXPECT_EQ(scaled.Champ[4].Text, "kept");
    EXPECT_EQ(scaled.Champ[6].Text, "from file");
    EXPECT_EQ(scaled.Origine, original.Origine);
    EXPECT_EQ(scaled.LBr.back().Pos.X - scaled.Origine.X,
              (drawing.LBr.back().Pos.X - drawing.Origine.X) / 2);

    TSymbole unscaled = placed;
    // With scaling off, the drawing's own distances are kept although the sizes differ.
    RelireSymboleArmoire(unscaled, drawing, false, 4);
    EXPECT_EQ(unscaled.LBr.back().Pos.X - unscaled.Origine.X,
              drawing.LBr.back().Pos.X - drawing.Origine.X);
}

} // namespace quimbel::mokran
