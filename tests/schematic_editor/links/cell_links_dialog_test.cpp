/*
 * Drives the spreadsheet links dialog, and the text and text zone dialogs that show or edit links,
 * through a real editor window. Tests put a workbook and a schematic in the scratch folder, open
 * the schematic, then register with expectDialog and expectMessage what must appear before issuing
 * the command that makes it appear. That order matters, because the handlers run while the command
 * is still running. Comparing savedText before and after, and looking at the undo history, shows
 * whether a refusal, a cancel or an undo left the document as it was.
 */
#include "core/editor/dialogs/text/text_dialog.h"
#include "core/editor/dialogs/text/text_zone_dialog.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/journal/journal.h"
#include "core/model/schematic/file/schematic_file.h"
#include "support/foundation/test_environment.h"
#include "support/foundation/time_budget.h"
#include "support/model/large_schematic.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QElapsedTimer>

namespace quimbel::zarvel {
namespace {

using test::budgetMs;
using test::expectDialog;
using test::expectMessage;
using test::scratchPath;
using test::Ui;

// Choice that imposeC3 makes in the combos CBoFe, CBoCo and CBoLi.
constexpr int imposeMode = 1;

// The workbook has to be settled before the schematic is opened, because opening already reports a
// linked file that is absent. Tests that need another link or another text build on
// linkedSchematic and open the file themselves.
class CellLinksDialogTest : public ZarvelTest {
protected:
    /// "Tarif" holds 12 Ω in B12 and 7 in C3; the cell name "Prix" is B12.
    static void writePrices(const QString& path, const QString& b12 = "12 Ω")
    {
        Workbook workbook;
        workbook.addSheet("Notes").appendRow({{"Armoire"}});
        Worksheet& prices = workbook.addSheet("Tarif");
        // Column comes before row and both count from zero, so (1, 11) is B12 and (2, 2) is C3.
        prices.setCell(1, 11, {b12});
        prices.setCell(2, 2, {"7"});
        // The name holds the same zero-based pair as the cell above, so "Prix" and B12 give the
        // same value.
        workbook.names = {{"Prix", "Tarif", 1, 11}};
        writeWorkbook(workbook, path);
    }

    // Gives a linked text, a plain text, and a zone with a link by address, a link by cell name
    // and a plain line. Tests reach them by position as ListT[0], ListT[1] and ListZt[0].Line[0]
    // to Line[2], so a new object must be added after these.
    static TSchema linkedSchematic(TNatureLiaisonXLS nature)
    {
        TSchema linked = Sketch().text("#Tarif#B12", {4000, 4000}).text("Libre", {4000, 6000});
        TZoneTexte zone(0);
        zone.Pos = {8000, 4000};
        zone.Line = {"#Tarif#B12", "#@Prix", "Fin"};
        linked.ListZt.push_back(zone);
        // The file name has no folder: the workbook is looked for beside the schematic, which is
        // why both are written to scratch paths.
        linked.LiaisonXLS = {true, "tarif.xlsx", nature, TEmplacementXLS::exlsSchema};
        return linked;
    }

    // Writes the files, then opens the schematic. The assertion at the end leaves this helper
    // only, so a calling test goes on after a failed opening.
    void openLinked(TNatureLiaisonXLS nature = TNatureLiaisonXLS::nxlsPermanente,
                    bool withWorkbook = true)
    {
        // A workbook left in the scratch folder by another test would satisfy the link, so the
        // case without one deletes it.
        if (withWorkbook)
            writePrices(scratchPath("tarif.xlsx"));
        else
            QFile::remove(scratchPath("tarif.xlsx"));
        // The schematic is saved first, and the message is registered before the opening that
        // raises it.
        writeSchematic(linkedSchematic(nature), scratchPath("lié.kvs"));
        if (!withWorkbook)
            expectMessage("Fichier non trouvé");
        ASSERT_TRUE(frame().files().open(scratchPath("lié.kvs")));
    }

    // Looked up again at each call, so it reads the document as it stands after a command or an
    // undo.
    const TTexte& firstText() { return schema().ListT[0]; }

    /// Imposes the sheet, the column and the line of C3 of "Tarif" on the texts of the folio.
    static void imposeC3(Ui& ui)
    {
        // "Fe" gives the check box CBFe and its combo CBoFe; "Co" and "Li" follow the same
        // pattern. The box is ticked before its combo is set.
        for (const QString part : {"Fe", "Co", "Li"})
            ui.check("CB" + part).choose("CBo" + part, imposeMode);
        // Ticks the texts alone; zones have their own box, CB30b, and stay unchanged unless a test
        // ticks it.
        ui.check("CB20b");
        ui.get<QTabWidget>("PCImport").setCurrentIndex(1);
        ui.clickCell("Grid2", 2, 2);
    }
};

// No dialog is registered: the command has to stop at the message.
TEST_F(CellLinksDialogTest, WithoutLinkTheMenuSaysHowToDefineOne)
{
    open();
    expectMessage("Aucune liaison XLS définie dans ce schéma.\r\rPour définir une liaison XLS:\r"
                  "Menu Fichier / Préférence / Onglet Liaison XLS");
    run(Cmd::SpreadsheetLinks);
}

// Follows a change from the chosen cell to the document, the journal and the undo history.
TEST_F(CellLinksDialogTest, ImposingTheChosenCellRewritesTheLinksInOneStep)
{
    openLinked();
    const QString before = savedText();
    expectDialog("Dlg170ZV", [](Ui& ui) {
        imposeC3(ui);
        // The label shows the line counted from 1, although the click used row 2.
        EXPECT_EQ(ui.text("LabSelection"),
                  "Case sélectionnée: Feuille: Tarif, Colonne: C, Ligne: 3");
        EXPECT_EQ(ui.text("LabFichier"), "tarif.xlsx");
        ui.gallery("cell_links_dialog");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::SpreadsheetLinks);

    // Only the linked text changes: "Libre" is a chosen text too, but holds no link to rewrite.
    EXPECT_EQ(firstText().Text[0], "#Tarif#C3");
    EXPECT_EQ(schema().ListT[1].Text[0], "Libre");
    EXPECT_EQ(schema().ListZt[0].Line[0], "#Tarif#B12") << "text zones were not chosen";
    // The journal lines are HTML, so the arrow between the old and the new link is searched for as
    // "--&gt;".
    const QString page = journal().lines().join('\n');
    EXPECT_THAT(page.toStdString(), testing::HasSubstr("#Tarif#B12 --&gt; #Tarif#C3"));

    run(Cmd::Undo);
    // After a single undo the text is back and nothing is left to undo, which proves that the
    // change was one step.
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().canUndo());
}

// Runs several incomplete or invalid choices through the same schematic, one dialog for each, and
// compares the document once at the end.
TEST_F(CellLinksDialogTest, ARefusedSettingKeepsTheDialogOpenAndChangesNothing)
{
    openLinked();
    const QString before = savedText();
    // In order: an object without any change, a change without any object, a sheet to impose
    // without a clicked cell, and a new name holding the separator "·". The expected strings are
    // only the part of the message that matters.
    const std::pair<std::function<void(Ui&)>, QString> cases[] = {
        {[](Ui& ui) { ui.check("CB20b"); },
         "Il faut sélectionner au minimum une donnée à modifier."},
        {[](Ui& ui) { ui.check("CBNom"); },
         "Sélection / Objets concernés: \r\rIl faut sélectionner au minimum un élément."},
        {[](Ui& ui) { ui.check("CBFe").check("CB20b"); },
         "Il faut sélectionner une case, pour définir les modifications à réaliser."},
        {[](Ui& ui) {
             ui.check("CBNom").type("Edit1", "Prix").type("Edit2", "P·x").check("CB20b");
         },
         "Les caractères suivants"},
    };
    for (const auto& [settle, message] : cases) {
        expectDialog("Dlg170ZV", [&](Ui& ui) {
            // After these two clicks nothing counts as chosen: the first case is told that no
            // change is ticked, the second that no object is. What settle ticks is therefore all
            // that is ticked.
            ui.click("BitBtn6").click("BitBtn5");
            settle(ui);
            expectMessage(message);
            // A refused OK leaves the dialog open, so it must be cancelled for the command to
            // return and the next case to start.
            EXPECT_FALSE(ui.ok());
            ui.cancel();
        });
        run(Cmd::SpreadsheetLinks);
    }
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().canUndo());
}

// Makes the same choices as the successful test, so that leaving by Cancel is the only difference.
TEST_F(CellLinksDialogTest, CancelLeavesTheSchematicAsItWas)
{
    openLinked();
    const QString before = savedText();
    expectDialog("Dlg170ZV", [](Ui& ui) {
        imposeC3(ui);
        ui.cancel();
    });
    run(Cmd::SpreadsheetLinks);
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().canUndo());
}

// With a link on demand, OK can write the contents of the cells in place of the links, after a
// confirmation.
TEST_F(CellLinksDialogTest, OnDemandLinksAreReplacedByTheirCellsOnlyWhenTheUserAgrees)
{
    openLinked(TNatureLiaisonXLS::nxlsSurDemande);
    // Runs the whole dialog with one answer to the confirmation. No change of sheet, column, line
    // or name is ticked, only the objects, and OK is accepted with either answer.
    const auto replace = [this](Answer answer) {
        expectDialog("Dlg170ZV", [answer](Ui& ui) {
            ui.click("BitBtn6").click("BitBtn5").check("CB20b").check("CB30b");
            EXPECT_TRUE(ui.isEnabled("BtnOpen1"));
            expectMessage("Cette action est NON réversible.", answer);
            EXPECT_TRUE(ui.ok());
        });
        run(Cmd::SpreadsheetLinks);
    };
    // Refusing comes first because it leaves the links in place for the second run, which needs
    // them.
    replace(Answer::No);
    EXPECT_EQ(firstText().Text[0], "#Tarif#B12");

    replace(Answer::Yes);
    EXPECT_EQ(firstText().Text[0], "12 Ω");
    // "#@Prix" leads to the same cell as "#Tarif#B12", yet only the link by address becomes "12
    // Ω".
    EXPECT_EQ(schema().ListZt[0].Line, QStringList({"12 Ω", "#@Prix", "Fin"}))
        << "a link by cell name keeps its text";
}

// Two links fail for different reasons in one run: one cell has contents that a text cannot take,
// the other link names a sheet that does not exist.
TEST_F(CellLinksDialogTest, ALinkThatCannotBeReplacedStaysWithItsErrorInTheJournal)
{
    // Replaces "12 Ω" in B12 by a value with the separator "·".
    writePrices(scratchPath("tarif.xlsx"), "a·b");
    TSchema linked = linkedSchematic(TNatureLiaisonXLS::nxlsSurDemande);
    linked.ListT[1].Text[0] = "#Autre#B12";
    writeSchematic(linked, scratchPath("lié.kvs"));
    ASSERT_TRUE(frame().files().open(scratchPath("lié.kvs")));

    expectDialog("Dlg170ZV", [](Ui& ui) {
        ui.click("BitBtn6").click("BitBtn5").check("CB20b");
        expectMessage("Poursuivre", Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::SpreadsheetLinks);
    // Agreeing to go on does not force the replacement: both links keep their text and the journal
    // gives the reason for each.
    EXPECT_EQ(firstText().Text[0], "#Tarif#B12") << "its cell holds a field separator";
    EXPECT_EQ(schema().ListT[1].Text[0], "#Autre#B12");
    // Accented letters are HTML entities in the journal, so the expected text has
    // "caract&egrave;res".
    const std::string page = journal().lines().join('\n').toStdString();
    EXPECT_THAT(page, testing::HasSubstr("Erreur lien XLS: Feuille absente"));
    EXPECT_THAT(page, testing::HasSubstr("#Tarif#B12: Erreur lien XLS: Les caract&egrave;res"));
}

// Without the workbook no cell can be chosen, but changes that need only the text of a link still
// work.
TEST_F(CellLinksDialogTest, AMissingWorkbookShowsTheRedPanelAndLeavesTheDialogUsable)
{
    openLinked(TNatureLiaisonXLS::nxlsPermanente, false);
    expectDialog("Dlg170ZV", [](Ui& ui) {
        EXPECT_TRUE(ui.isShown("PanAlerte"));
        EXPECT_FALSE(ui.isShown("PCImport")) << "the message stands in its place";
        EXPECT_EQ(ui.text("LabFichier"), "Erreur: Fichier non trouvé: ");
        // The button repeats the error, so its message must be registered before the click.
        expectMessage("Fichier non trouvé: ");
        ui.click("SBXLS");
        EXPECT_FALSE(ui.isEnabled("BtnOpen2"));
        EXPECT_FALSE(ui.isEnabled("BtnOpen1")) << "the link is permanent";
        EXPECT_FALSE(ui.isEnabled("CBFi"));
        ui.gallery("cell_links_missing_workbook");
        // Renaming a cell compares and rewrites the link text alone: "#@Prix" becomes "#@Total",
        // although neither name can be looked up.
        ui.check("CBNom").type("Edit1", "Prix").type("Edit2", "Total").check("CB30b");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::SpreadsheetLinks);
    EXPECT_EQ(schema().ListZt[0].Line[1], "#@Total");
}

// The schematic names no workbook, so a link can be followed only if it carries its own file name.
TEST_F(CellLinksDialogTest, OnDemandWithoutWorkbookStillReplacesLinksThatNameTheirFile)
{
    writePrices(scratchPath("autre.xlsx"));
    TSchema linked = linkedSchematic(TNatureLiaisonXLS::nxlsSurDemande);
    // Clears the common file and gives the second text the form file, sheet, cell. The first text
    // keeps the form without a file.
    linked.LiaisonXLS.FileName.clear();
    linked.ListT[1].Text[0] = "#autre.xlsx#Tarif#C3";
    writeSchematic(linked, scratchPath("lié.kvs"));
    ASSERT_TRUE(frame().files().open(scratchPath("lié.kvs")));

    expectDialog("Dlg170ZV", [](Ui& ui) {
        EXPECT_EQ(ui.text("PanAlerte"), "Liaison XLS sur demande / Pas de fichier désigné");
        EXPECT_FALSE(ui.isEnabled("BtnOpen2"));
        // The file chooser opens within the click, so its answer is prepared first.
        test::expectChooser(scratchPath("autre.xlsx"));
        ui.click("BtnOpen1");
        // Choosing a file fills the dialog and swaps the red panel for the sheets, but does not
        // supply a file to links that name none, as the last check shows.
        EXPECT_EQ(ui.text("LabFichier"), "autre.xlsx");
        EXPECT_TRUE(ui.isShown("PCImport"));
        EXPECT_FALSE(ui.isShown("PanAlerte"));
        ui.click("BitBtn6").click("BitBtn5").check("CB20b");
        expectMessage("Poursuivre", Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::SpreadsheetLinks);
    // C3 of autre.xlsx holds "7".
    EXPECT_EQ(schema().ListT[1].Text[0], "7");
    EXPECT_EQ(firstText().Text[0], "#Tarif#B12") << "it names no file, and the schematic none";
}

// The links dialog is opened here from the text dialog, so its changes must wait for that dialog's
// OK, including those to other objects.
TEST_F(CellLinksDialogTest, TheTextDialogKeepsTheLinkEditsUntilItsOwnOk)
{
    openLinked();
    const QString before = savedText();
    // Plays the whole exchange once, ending the text dialog by OK or by Cancel.
    const auto editThroughTextDialog = [this](bool accept) {
        TDlg105ZV dialog(window(), firstText(), TDlgActionMode::aModifier);
        Ui ui(dialog);
        expectDialog("Dlg170ZV", [](Ui& links) {
            EXPECT_TRUE(links.isEnabled("CB20a"));
            EXPECT_FALSE(links.isEnabled("CB10a")) << "no symbol was given";
            // CB20a is the text being edited, CB30b the zones of the schematic.
            links.click("BitBtn5").check("CB20a").check("CB30b");
            imposeC3(links);
            // imposeC3 also ticks CB20b; clearing it leaves just the edited text and the zones.
            links.check("CB20b", false);
            EXPECT_TRUE(links.ok());
        });
        ui.click("BtnXLS");
        // The edited text shows its new link at once in the text dialog, while the zone in the
        // document still has the old one.
        EXPECT_EQ(ui.text("Edit1"), "#Tarif#C3");
        ui.gallery("text_dialog_links");
        EXPECT_EQ(schema().ListZt[0].Line[0], "#Tarif#B12") << "not before the text dialog's OK";
        if (!accept)
            return ui.cancel();
        ASSERT_TRUE(ui.ok());
        // The edit begins only after the OK. applyTo then writes the text and the waiting zone
        // changes into it, so one commit covers both.
        Edit<EditorHost> edit(window(), dialog.windowTitle());
        dialog.applyTo(edit, firstText());
        edit.commitIfChanged();
    };

    // Cancelling comes first: it must leave the document untouched, so the second run starts from
    // the same state.
    editThroughTextDialog(false);
    EXPECT_EQ(savedText(), before);

    editThroughTextDialog(true);
    EXPECT_EQ(firstText().Text[0], "#Tarif#C3");
    EXPECT_EQ(schema().ListZt[0].Line[0], "#Tarif#C3");
    // One undo takes back the text and the zone together.
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

// Uses the dialog directly, without a command, on the zone of the open schematic.
TEST_F(CellLinksDialogTest, TheZoneDialogExplainsItsCurrentLineAndRefusesFieldSeparators)
{
    openLinked();
    TDlg131ZV dialog(window(), schema().ListZt[0], TDlgActionMode::aModifier);
    Ui ui(dialog);
    auto& memo = ui.get<QPlainTextEdit>("Memo");
    memo.moveCursor(QTextCursor::Start);
    memo.moveCursor(QTextCursor::Down);
    EXPECT_EQ(ui.text("LabXLSI0"), "Lien XLS");
    // The number in brackets is the zero-based column: B is 1.
    EXPECT_EQ(ui.text("LabXLSI3"), "Colonne: B ( 1 )");
    EXPECT_EQ(ui.text("LabXLSI4"), "Ligne: 12") << "a named cell's line counts from 1";
    EXPECT_EQ(ui.text("LabXls"), "Contenu XLS lié: 12 Ω");
    ui.gallery("text_zone_link");

    // "¤" is refused as a field separator, like "·" in the links dialog.
    ui.type("Memo", "Prix¤Total");
    expectMessage("Les caractères suivants");
    EXPECT_FALSE(ui.ok());
    ui.cancel();
}

TEST_F(CellLinksDialogTest, APlacedZoneWithoutWorkbookSaysSoLineByLine)
{
    openLinked(TNatureLiaisonXLS::nxlsPermanente, false);
    // A copy, so the dialog does not work on the zone held by the schematic.
    TZoneTexte zone = schema().ListZt[0];
    TDlg131ZV dialog(window(), zone, TDlgActionMode::aPlacer);
    Ui ui(dialog);
    // The list has one entry for each line of the zone: both links give the error, and the plain
    // "Fin" is shown as it is.
    EXPECT_EQ(ui.items("LBxls"),
              QStringList({"Erreur XLS(Fichier absent)", "Erreur XLS(Fichier absent)", "Fin"}));
    EXPECT_EQ(ui.text("LabXls"), "Contenu XLS lié: Erreur XLS(Fichier absent)");
    ui.cancel();
}

// Measures the opening and then the OK of a bulk change, each against its own budget.
TEST_F(CellLinksDialogTest, OpensAtOnceOnALargeSchematic)
{
    TSchema large = largeSchematic(500);
    ASSERT_GE(large.ListS.size(), 20000);
    large.LiaisonXLS = {true, "tarif.xlsx", TNatureLiaisonXLS::nxlsPermanente,
                        TEmplacementXLS::exlsSchema};
    // The document is opened from memory; the file name still matters, since the linked workbook
    // is looked for beside it.
    large.FileName = scratchPath("grand.kvs");
    writePrices(scratchPath("tarif.xlsx"));
    open(std::move(large));

    // Declared ahead of the handler, which captures it by reference, and started just before the
    // command so that setting up is not counted.
    QElapsedTimer shown;
    expectDialog("Dlg170ZV", [&](Ui& ui) {
        RecordProperty("opening_ms", int(shown.elapsed()));
        EXPECT_LT(shown.elapsed(), budgetMs(500));
        ui.click("BitBtn6").check("CBNom").type("Edit1", "Prix").type("Edit2", "Total");
        ui.click("BitBtn5").check("CB10b").click("RB310");
        // Restarted so that filling in the dialog does not count towards the time of the OK.
        shown.restart();
        EXPECT_TRUE(ui.ok());
        RecordProperty("ok_ms", int(shown.elapsed()));
        EXPECT_LT(shown.elapsed(), budgetMs(5000)); // A bulk change, on a busy machine.
    });
    shown.start();
    run(Cmd::SpreadsheetLinks);
}

// Opening may itself change the document: when the linked path leads nowhere but a workbook of
// that name lies beside the schematic, the user may take it.
TEST_F(CellLinksDialogTest, AWorkbookFoundBesideTheSchematicIsTakenAsAnUndoStep)
{
    TSchema linked = linkedSchematic(TNatureLiaisonXLS::nxlsPermanente);
    // The link points into another folder, while the workbook is written next to the schematic.
    linked.LiaisonXLS.Emplacement = TEmplacementXLS::exlsAutre;
    linked.LiaisonXLS.FileName = scratchPath("ailleurs/tarif.xlsx");
    writePrices(scratchPath("tarif.xlsx"));
    writeSchematic(linked, scratchPath("lié.kvs"));

    // The question comes first, then the confirmation that follows a Yes; both arise during the
    // opening.
    expectMessage("Voulez-vous utiliser ce fichier pour la liaison XLS ?", Answer::Yes);
    expectMessage("Le fichier tableau lié est donc maintenant");
    ASSERT_TRUE(frame().files().open(scratchPath("lié.kvs")));
    EXPECT_EQ(schema().LiaisonXLS.Emplacement, TEmplacementXLS::exlsSchema);
    // The new place counts as an unsaved change, and undoing it brings back the old one.
    EXPECT_TRUE(window().history().isModified());

    run(Cmd::Undo);
    EXPECT_EQ(schema().LiaisonXLS.Emplacement, TEmplacementXLS::exlsAutre);
}

} // namespace
} // namespace quimbel::zarvel
