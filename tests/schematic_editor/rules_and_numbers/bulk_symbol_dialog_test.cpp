/*
 * Drives the bulk symbol grid as a user would and compares what the schematic holds before, during
 * and after. A test opens a small sketch, queues a handler with expectDialog and then calls run,
 * since the dialog is answered while run is under way; messages, choosers and nested dialogs are
 * queued in the same way before the click that raises them. Edits stay in the grid until OK, so
 * savedText is compared inside the handler and again after Cancel or Undo. The cell helpers take
 * rows in the current sort order.
 */
#include "core/editor/dialogs/bulk_symbols/bulk_symbol_dialog.h"
#include "core/editor/dialogs/bulk_symbols/symbol_grid_columns.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QHeaderView>
#include <QProcess>
#include <QTemporaryDir>

namespace quimbel::zarvel {
namespace {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;
using BulkSymbolEditor = ZarvelTest;

// The coils stand in ListS as K10, K2, K1, an order that sorting by name or by value does not
// give, so a test can tell a sorted grid from an unsorted one. K10 and K1 share LC1D09, which
// makes a tie for the sort and a group of two for the list.
Sketch threeCoils(const QString& path = {})
{
    Sketch sketch;
    sketch.coil("K10", {4000, 4000}).coil("K2", {8000, 4000}).coil("K1", {12000, 4000});
    sketch->ListS[0].Champ[2].Text = "LC1D09";
    sketch->ListS[1].Champ[2].Text = "LC1D12";
    sketch->ListS[2].Champ[2].Text = "LC1D09";
    sketch->FileName = path;
    return sketch;
}

BulkEditGrid<TSymbole>& gridOf(Ui& ui)
{
    return ui.window<TDlg118>().grid();
}

void clickTitle(Ui& ui, int column, Qt::MouseButton button = Qt::LeftButton)
{
    QHeaderView& header = *gridOf(ui).horizontalHeader();
    // sectionViewportPosition already allows for horizontal scrolling, so the point is right for
    // the header's viewport, which is the widget that receives the click.
    const QPoint centre(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                        header.height() / 2);
    QTest::mouseClick(header.viewport(), button, {}, centre);
}

void rightClickCell(Ui& ui, int row, int column)
{
    BulkEditGrid<TSymbole>& grid = gridOf(ui);
    // visualRect gives viewport coordinates, so the cell has to be scrolled into view first or its
    // centre could lie outside the widget that is clicked.
    grid.scrollTo(grid.model()->index(row, column));
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, cell.center());
}

/// Types into a cell as a user does: a double click opens its editor, Enter closes it.
void typeInCell(Ui& ui, int row, int column, const QString& text)
{
    gridOf(ui).scrollTo(gridOf(ui).model()->index(row, column));
    ui.doubleClickCell("ST", row, column);
    // The open editor is reached through the keyboard focus. ASSERT_TRUE needs a void function and
    // leaves this helper alone, so the calling test goes on after a failure.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor);
    // Selects the old content, so the typed text replaces it instead of being added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // The grid commits and closes the editor after the key.
}

QStringList namesOf(Ui& ui)
{
    QStringList names;
    for (int row = 0; row < gridOf(ui).rowCount(); ++row)
        names << gridOf(ui).text(row, symbolColumn::field(1));
    return names;
}

int runPython(const QStringList& arguments)
{
    QProcess python;
    python.start("/usr/bin/python3", arguments);
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return python.exitCode();
}

TEST_F(BulkSymbolEditor, EditsOnlyTheGridUntilOkWhichIsOneUndoStep)
{
    open(threeCoils());
    const QString before = savedText();
    expectDialog("Dlg118", [&](Ui& ui) {
        EXPECT_EQ(ui.text("LabNb"), "[ 3 ]");
        clickTitle(ui, symbolColumn::field(2));
        EXPECT_EQ(namesOf(ui), (QStringList{"K1", "K10", "K2"}));
        clickTitle(ui, symbolColumn::field(1));
        EXPECT_EQ(namesOf(ui), (QStringList{"K1", "K2", "K10"})) << "the natural order";
        typeInCell(ui, 0, symbolColumn::price, "12,5");
        clickTitle(ui, symbolColumn::field(1) + 1, Qt::RightButton);
        EXPECT_FALSE(gridOf(ui).isChecked(2, symbolColumn::field(1) + 1));
        gridOf(ui).scrollToItem(gridOf(ui).item(0, 0));
        ui.gallery("bulk_symbol_editor");
        EXPECT_EQ(savedText(), before) << "sorting and typing change the grid alone";
        ui.cancel();
    });
    run(Cmd::EditAllSymbols);
    EXPECT_EQ(savedText(), before);

    // The grid opens sorted by name, so rows 0, 1 and 2 are K1, K2 and K10, which are ListS[2],
    // ListS[1] and ListS[0]. The checks after OK therefore run against the row order.
    expectDialog("Dlg118", [&](Ui& ui) {
        typeInCell(ui, 0, symbolColumn::price, "12,5");
        typeInCell(ui, 1, symbolColumn::price, "abc");
        typeInCell(ui, 2, symbolColumn::firstProduct, "Relais");
        expectMessage("La sélection dans la base de données des produits est impossible.");
        rightClickCell(ui, 2, symbolColumn::firstProduct + 1);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::EditAllSymbols);
    // 12,5 with a decimal comma is kept as a whole number of hundredths: 1250.
    EXPECT_EQ(schema().ListS[2].Divers.Prix, 1250);
    EXPECT_EQ(schema().ListS[1].Divers.Prix, 0) << "not a number: stored as 0, and reported";
    EXPECT_TRUE(schema().ListS[0].LPd.empty()) << "a class without a code adds no product";
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Editer tous les symboles")
        << "named for the operation, not for the folios the title shows";
    EXPECT_THAT(journal().lines().join('\n').toStdString(),
                testing::HasSubstr("Editer tous les symboles"));
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(BulkSymbolEditor, TakesBackTheFieldsOfASpreadsheetEditedElsewhere)
{
    const QTemporaryDir folder;
    const QString sheet = folder.filePath("bobines.xlsx");
    const QString editor =
        test::sourcePath("schematic_editor/rules_and_numbers/edit_round_trip_sheet.py");
    open(threeCoils(folder.filePath("pompe.zv")));
    expectDialog("Dlg118", [&](Ui& ui) {
        ui.check("CBOptXls");
        expectChooser(sheet);
        ui.click("BtnExportXLS");
        EXPECT_EQ(ui.text("LabXLS"), sheet);
        // Sheet row 3 is grid row 1, as the sheet counts from 1 and has a title row on top. By
        // name that row is K2, so ListS[1] gets LC1D18.
        runPython({editor, sheet, "Valeur", "3", "LC1D18"});

        expectChooser(sheet);
        ui.click("BtnImportXLS");
        EXPECT_EQ(gridOf(ui).text(1, symbolColumn::field(2)), "LC1D18");

        runPython({editor, sheet, "append"});
        expectChooser(sheet);
        // Answering No drops the second import; the LC1D18 of the first one stays in the grid and
        // is what OK stores.
        expectMessage("Le nombre de lignes du fichier importé", Answer::No);
        ui.click("BtnImportXLS");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::EditAllSymbols);
    EXPECT_EQ(schema().ListS[1].Champ[2].Text, "LC1D18");
    EXPECT_EQ(schema().ListS[0].Champ[2].Text, "LC1D09");
}

TEST_F(BulkSymbolEditor, SavesTheGroupedListAsRichTextThatAnotherProgramReads)
{
    const QTemporaryDir folder;
    const QString rtf = folder.filePath("liste.rtf");
    open(threeCoils(folder.filePath("pompe.zv")));
    expectDialog("Dlg118", [&](Ui& ui) {
        ui.choose("CBoRp", "Valeur").check("CBOuvrir", false);
        expectChooser(rtf);
        ui.click("BtnSauverRTF").gallery("bulk_symbol_list");
        ui.cancel();
    });
    run(Cmd::EditAllSymbols);

    QProcess office;
    // A profile inside the temporary folder keeps the conversion apart from the user's own profile
    // and from an instance already running. The output takes the base name of its input, hence
    // liste.txt.
    office.start("/usr/bin/soffice",
                 {"-env:UserInstallation=file://" + folder.filePath("profil"), "--headless",
                  "--convert-to", "txt:Text (encoded):UTF8", "--outdir", folder.path(), rtf});
    office.waitForFinished(120000);
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();
    const QString text = readTextFile(folder.filePath("liste.txt"));
    EXPECT_TRUE(text.contains("Liste des symboles"));
    EXPECT_TRUE(text.contains("Fichier: " + folder.filePath("pompe.zv")));
    EXPECT_TRUE(text.contains("K1, K10: 2 x LC1D09")) << text.toStdString();
    EXPECT_TRUE(text.contains("K2: 1 x LC1D12"));
}

TEST_F(BulkSymbolEditor, CopiesAttributesIntoTheGridAloneUntilOk)
{
    open(threeCoils());
    const QString before = savedText();
    expectDialog("Dlg118", [&](Ui& ui) {
        typeInCell(ui, 0, symbolColumn::makerName, "Schneider");
        expectDialog("Dlg159", [](Ui& copy) { copy.click("SBAddTout").check("CBRc1").ok(); });
        ui.clickCell("ST", 0, symbolColumn::symbol);
        EXPECT_EQ(gridOf(ui).text(2, symbolColumn::makerName), "Schneider");
        EXPECT_EQ(savedText(), before) << "the copy went into the grid";
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::EditAllSymbols);
    for (const TSymbole& coil : schema().ListS)
        EXPECT_EQ(coil.RefConstr.Nom, "Schneider");
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(BulkSymbolEditor, AnEditSurvivesChoosingOtherFolios)
{
    // K20 goes on the second folio and is added last, so it is ListS[3]; on(0) goes back to the
    // first folio, the visible one.
    open(threeCoils().on(1).coil("K20", {4000, 4000}).on(0));
    expectDialog("Dlg118", [&](Ui& ui) {
        EXPECT_EQ(ui.text("LabNb"), "[ 4 ]");
        EXPECT_EQ(namesOf(ui), (QStringList{"K1", "K2", "K10", "K20"})) << "by name at first";
        typeInCell(ui, 3, symbolColumn::field(2), "LC1D25");
        clickTitle(ui, symbolColumn::field(2));
        const QStringList byValue{"K1", "K10", "K2", "K20"};
        EXPECT_EQ(namesOf(ui), byValue);
        // Narrowing the choice takes K20 and its unsaved value out of the grid. Widening it again
        // must bring back LC1D25 rather than the value in the schematic.
        expectDialog("Dlg115ZV", [](Ui& chooser) { chooser.click("BitBtn6").ok(); });
        ui.click("SB3");
        EXPECT_EQ(ui.text("LabNb"), "[ 3 ]") << "the visible folio alone";
        expectDialog("Dlg115ZV", [](Ui& chooser) { chooser.click("BitBtn4").ok(); });
        ui.click("SB3");
        EXPECT_EQ(namesOf(ui), byValue) << "the order chosen outlives the folio change";
        EXPECT_EQ(gridOf(ui).text(3, symbolColumn::field(2)), "LC1D25");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::EditAllSymbols);
    EXPECT_EQ(schema().ListS[3].Champ[2].Text, "LC1D25");
}

TEST_F(BulkSymbolEditor, RefusesToOpenOnASchematicWithoutSymbols)
{
    open(Sketch());
    expectMessage("Aucun symbole à éditer");
    run(Cmd::EditAllSymbols);
}

} // namespace
} // namespace quimbel::zarvel
