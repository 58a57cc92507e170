/*
 * Drives the table dialog by the names of its controls and checks the table it hands back, from
 * changes of size, frame and fonts to imports, pasting and database exports. The helpers splitCsv
 * and rangeOf are checked first, without a window. The other tests mostly build a table, open
 * TDlg145 on it, work the controls through test::Ui, confirm with ok() and read Tab(). A message,
 * file chooser or nested dialog must be announced with an expect call before the step that brings
 * it up, so that its answer is ready by then.
 */
#include "core/editor/dialogs/table/table_axis_page.h"
#include "core/editor/dialogs/table/table_dialog.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/database/database.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/files/text_file.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace quimbel::zarvel {

namespace {

/// Each cell reads its column letter and row number: "B3".
TTableau namedCells(int columns, int rows)
{
    TTableau table;
    // Columns are 3000 wide and rows 1000 high; the scaling test below relies on both figures.
    table.DefinirTableau(columns, rows, 3000, 1000);
    for (TCase& cell : table.ListCase)
        cell.ZText.Line = {cell.TexteInfoPosition(2)};
    table.Positionner();
    return table;
}

// Takes zero-based positions, column first: in namedCells, column 0 and row 2 give "A3". A
// position without a cell gives "(none)", which keeps it apart from a cell that is merely blank.
QString textAt(const TTableau& table, int column, int row)
{
    const TCase* cell = table.CaseALaPos(column, row);
    return cell ? cell->TexteExport() : "(none)";
}

} // namespace

TEST(TableDialogEntries, SplitsCsvLinesAtEverySeparator)
{
    // A separator at the end of a line adds no field, so "a;b;" counts two, while the one between
    // two separators is kept as a blank. Quotes do not protect a separator: the last line is cut
    // inside them and keeps the quote marks. NbColonne is the longest line's count, so shorter
    // rows hold fewer entries than it says.
    const CsvCells cells = splitCsv({"a;b;", "a;b", "a;;b", "\"x;y\";z"}, ';');
    EXPECT_EQ(cells.NbColonne, 3);
    EXPECT_EQ(cells.NbLigne, 4);
    EXPECT_EQ(cells.rows[0], QStringList({"a", "b"}));
    EXPECT_EQ(cells.rows[1], QStringList({"a", "b"}));
    EXPECT_EQ(cells.rows[2], QStringList({"a", "", "b"}));
    EXPECT_EQ(cells.rows[3], QStringList({"\"x", "y\"", "z"}));
}

TEST(TableDialogEntries, ReadsARangeAsTwoNumbersAroundADash)
{
    // The two numbers come back in the order typed, so a caller has to cope with a first one
    // larger than the second. One number, three numbers, a leading dash and letters give no range.
    EXPECT_EQ(rangeOf("4-8"), std::pair(4, 8));
    EXPECT_EQ(rangeOf("6-4"), std::pair(6, 4));
    EXPECT_FALSE(rangeOf("4"));
    EXPECT_FALSE(rangeOf("4-8-9"));
    EXPECT_FALSE(rangeOf("-4-8"));
    EXPECT_FALSE(rangeOf("a-b"));
}

class TableDialog : public ZarvelTest {
protected:
    void SetUp() override { open(); }

    // Opens the dialog on the table with the given current cell, lets drive work the controls,
    // then confirms. The result is returned by value because the dialog ends with this call. The
    // check on ok() is an EXPECT since an ASSERT can't be used in a function that returns a value.
    TTableau modified(const TTableau& table, TPoint current,
                      const std::function<void(test::Ui&)>& drive)
    {
        TDlg145 dialog(window(), table, current);
        test::Ui ui(dialog);
        drive(ui);
        EXPECT_TRUE(ui.ok());
        return dialog.Tab();
    }

    // Removed with its contents when the fixture is destroyed; googletest makes a new fixture for
    // each test, so file names can't clash between tests.
    QTemporaryDir folder;
};

TEST_F(TableDialog, DeletesARangeOfRowsOnlyWhenItReadsAsOne)
{
    const TTableau table = namedCells(2, 8);
    // A range that runs backwards is accepted by ok() but deletes nothing: all eight rows remain.
    const TTableau reversed =
        modified(table, {0, 0}, [](test::Ui& ui) { ui.click("RBl3").type("El3", "6-4"); });
    EXPECT_EQ(reversed.Ligne.Nombre, 8);

    TDlg145 dialog(window(), table, TPoint{0, 0});
    test::Ui ui(dialog);
    ui.click("RBl3").type("El3", "4");
    // The message quotes the text as typed. The refusal leaves the dialog open, so the same one
    // goes on to take the next entries.
    test::expectMessage("Nombres non valides. ( 4 )");
    EXPECT_FALSE(ui.ok());
    ui.gallery("table_range_refused");
    // This reads as a range but runs past the eighth row, so the panel that explains a missing
    // preview appears while typing, before any ok().
    ui.type("El3", "2-40");
    EXPECT_TRUE(ui.isShown("PanTaille")) << "rows 8 to 40 do not exist";
    // Row numbers count from 1 and both ends are included: rows 2, 3 and 4 go, 8 - 3 = 5 remain,
    // and the third row left after A1 and A5 is A6.
    ui.type("El3", "2-4");
    ASSERT_TRUE(ui.ok());
    EXPECT_EQ(dialog.Tab().Ligne.Nombre, 5);
    EXPECT_EQ(textAt(dialog.Tab(), 0, 2), "A6");
}

TEST_F(TableDialog, InsertsRowsAboveTheCurrentOne)
{
    // The current cell is B2, at row index 1. Three new rows above it push it to index 1 + 3 = 4
    // and B3 to index 5.
    const TTableau result = modified(namedCells(2, 3), {1, 1},
                                     [](test::Ui& ui) { ui.click("RBl5").type("SNl5", "3"); });
    EXPECT_EQ(result.Ligne.Nombre, 6);
    EXPECT_EQ(textAt(result, 1, 4), "B2");
    EXPECT_EQ(textAt(result, 1, 5), "B3");
}

TEST_F(TableDialog, OffersNoDeletionOfTheOnlyColumn)
{
    // Deleting the one column would leave no table, so the three column choices are greyed out.
    // The rows number three, and their choice stays open.
    TDlg145 dialog(window(), namedCells(1, 3), TPoint{0, 1});
    test::Ui ui(dialog);
    for (const char* name : {"RBc1", "RBc2", "RBc3"})
        EXPECT_FALSE(ui.isEnabled(name)) << name;
    EXPECT_TRUE(ui.isEnabled("RBl1"));
}

TEST_F(TableDialog, GivesEachCheckedSideOfTheFrameItsOwnColour)
{
    const TTableau result = modified(namedCells(2, 2), {0, 0}, [](test::Ui& ui) {
        ui.check("CBH");
        test::expectColorChooser("#ff0000");
        ui.click("CPH");
        ui.gallery("table_frame_sides");
    });
    // Read at column 1 although the current cell is in column 0: the top side belongs to the frame
    // of the whole table. The bottom side was not checked and must not turn red.
    EXPECT_EQ(result.CaseALaPos(1, 0)->Bordure.H.Style.ColorT, clRed);
    EXPECT_NE(result.CaseALaPos(1, 1)->Bordure.B.Style.ColorT, clRed);
}

TEST_F(TableDialog, AllSidesOfTheFrameTakeTheOneColour)
{
    const TTableau result = modified(namedCells(2, 2), {0, 0}, [](test::Ui& ui) {
        ui.check("CBH");
        test::expectColorChooser("#ff0000");
        ui.click("CPH");
        // Red is chosen first so that a colour left over from the single side would show up. The
        // common colour has to replace it on the top and also reach the bottom, even though CBT is
        // checked after the choice.
        test::expectColorChooser("#0000ff");
        ui.click("CPCadre");
        ui.check("CBT");
    });
    EXPECT_EQ(result.CaseALaPos(1, 0)->Bordure.H.Style.ColorT, clBlue);
    EXPECT_EQ(result.CaseALaPos(1, 1)->Bordure.B.Style.ColorT, clBlue);
}

TEST_F(TableDialog, ScalesTheFontsByTheLastFactorUsed)
{
    TTableau table = namedCells(2, 2);
    const int height = table.CaseALaPos(0, 0)->ZText.Police.Haut;
    const TTableau result = modified(table, {0, 0}, [](test::Ui& ui) {
        // The order of typing matters: the columns get factor 2 first, the rows 0.5 last. Widths
        // go from 3000 to 6000 and heights from 1000 to 500, while the fonts follow the last
        // factor and are halved, not doubled.
        ui.click("RBDim1").check("CBDimCol").type("SN100Col", "2");
        ui.check("CBDimLig").type("SN100Lig", "0.5").check("CBTaille");
    });
    EXPECT_EQ(result.Colonne.LDim[0], 6000);
    EXPECT_EQ(result.Ligne.LDim[0], 500);
    EXPECT_EQ(result.CaseALaPos(0, 0)->ZText.Police.Haut, height / 2);
}

TEST_F(TableDialog, ShowsWhyThereIsNoPreview)
{
    TDlg145 dialog(window(), namedCells(2, 2), TPoint{0, 0});
    test::Ui ui(dialog);
    // A size of zero can't be drawn, so the panel with the reason takes the place of the preview.
    ui.click("RBDim2").type("SN120", "0");
    EXPECT_TRUE(ui.isShown("PanTaille"));
    EXPECT_THAT(ui.text("PanTaille").toStdString(), testing::HasSubstr("Valeur non valide"));
    ui.gallery("table_no_preview");
}

TEST_F(TableDialog, ImportsACsvFileAndAsksBeforeDroppingColumns)
{
    const QString path = folder.filePath("liste.csv");
    writeTextFile(path, u"Repère;Fonction;Folio\r\nK1;Moteur;3\r\n", TextEncoding::Utf8);
    // An empty table and no current cell: the dialog starts without anything to modify.
    TDlg145 dialog(window(), TTableau(), std::nullopt);
    test::Ui ui(dialog);
    // The handler runs while BtnCSV is being clicked, and the chooser is announced inside it
    // because the nested dialog opens the file itself.
    test::expectDialog("Dlg160", [&](test::Ui& csv) {
        test::expectChooser(path);
        csv.click("BtnOuvrir");
        EXPECT_EQ(csv.text("LabCol"), "Nombre de colonnes: 3");
        csv.gallery("table_csv_preview");
        EXPECT_TRUE(csv.ok());
    });
    ui.click("BtnCSV");
    EXPECT_EQ(ui.text("LabResultat"), "Succès, importation valide");
    EXPECT_EQ(ui.text("SNCol"), "3");
    // The file gave three columns; asking for two drops one, which is the count in the question.
    // Answering Yes lets ok() go through.
    ui.type("SNCol", "2");
    test::expectMessage("Nombre de colonnes tronquées: 1", Answer::Yes);
    ASSERT_TRUE(ui.ok());
    EXPECT_EQ(dialog.Tab().Colonne.Nombre, 2);
    // The heading line is imported as row 0 like any other, so "Moteur" is found in row 1.
    EXPECT_EQ(textAt(dialog.Tab(), 1, 1), "Moteur");
}

TEST_F(TableDialog, RefusesATwoCharacterSeparatorBeforeOpeningAFile)
{
    TDlg160 dialog(nullptr);
    test::Ui ui(dialog);
    ui.type("EditSep", ";;");
    // The message comes in place of the file chooser, which is why none is announced here.
    test::expectMessage("Le séparateur ne doit comporter qu'un seul caractère.");
    ui.click("BtnOuvrir");
}

TEST_F(TableDialog, ImportsASheetAsLinksOrWithItsLooks)
{
    Workbook workbook;
    Worksheet& sheet = workbook.addSheet("Liste");
    CellStyle style;
    style.fontSize = 12;
    style.alignH = SheetAlignH::right;
    sheet.setCell(0, 0, {.text = "K1", .sharedStyle = std::make_shared<CellStyle>(style)});
    sheet.setCell(1, 0, {.text = "Moteur\nPompe"});
    const QString path = folder.filePath("liste.xlsx");
    writeWorkbook(workbook, path);
    // Imports the same workbook through a new dialog on each call, with the link box set as asked,
    // so the two results can't influence one another.
    const auto imported = [&](bool links) {
        TDlg145 dialog(window(), TTableau(), std::nullopt);
        test::Ui ui(dialog);
        test::expectChooser(path);
        ui.click("BtnImporter").check("CBLien", links);
        EXPECT_TRUE(ui.ok());
        return dialog.Tab();
    };
    const TTableau linked = imported(true);
    // A link is written as #sheet#cell and replaces the cell's own text.
    EXPECT_EQ(linked.CaseALaPos(0, 0)->ZText.Line, QStringList{"#Liste#A1"});
    const TTableau valued = imported(false);
    // With values, a line break inside a sheet cell becomes a second line of the table cell, and
    // the style comes along: right alignment is kept and font size 12 becomes a height of 600.
    EXPECT_EQ(valued.CaseALaPos(1, 0)->ZText.Line, QStringList({"Moteur", "Pompe"}));
    EXPECT_EQ(valued.CaseALaPos(0, 0)->ZText.AlignH, alignRight);
    EXPECT_EQ(valued.CaseALaPos(0, 0)->ZText.Police.Haut, 600);
}

TEST_F(TableDialog, RefusesAnEmptySheet)
{
    Workbook workbook;
    workbook.addSheet("Vide");
    const QString path = folder.filePath("vide.xlsx");
    writeWorkbook(workbook, path);
    TDlg145 dialog(window(), TTableau(), std::nullopt);
    test::Ui ui(dialog);
    test::expectChooser(path);
    ui.click("BtnImporter");
    // Announced after the import click, because the refusal comes on ok() and not when the file is
    // read.
    test::expectMessage("Une feuille vide ne peut pas être importée.");
    EXPECT_FALSE(ui.ok());
}

TEST_F(TableDialog, SaysThatAnUnreadableFileImportedNothing)
{
    const QString path = folder.filePath("abîmé.xlsx");
    writeTextFile(path, u"pas un classeur", TextEncoding::Utf8);
    TDlg145 dialog(window(), TTableau(), std::nullopt);
    test::Ui ui(dialog);
    test::expectChooser(path);
    test::expectMessage("");
    ui.click("BtnImporter");
    EXPECT_EQ(ui.text("LabResultat"), "ECHEC: Aucun fichier importé");
    // A failed import does not block the dialog: it can still be confirmed and gives a table whose
    // first cell is blank.
    ASSERT_TRUE(ui.ok());
    EXPECT_TRUE(dialog.Tab().CaseALaPos(0, 0)->IsVide());
}

TEST_F(TableDialog, PastesTheClipboardIntoTheCopyOnly)
{
    // Tabs separate columns and line ends separate rows. The second line has one field, so the
    // cell beside "c" loses its "B2" and ends up blank.
    QGuiApplication::clipboard()->setText("a\tb\r\nc");
    const TTableau pasted =
        modified(namedCells(2, 2), {0, 0}, [](test::Ui& ui) { ui.click("BtnColler"); });
    EXPECT_EQ(textAt(pasted, 1, 0), "b");
    EXPECT_EQ(textAt(pasted, 0, 1), "c");
    EXPECT_EQ(textAt(pasted, 1, 1), "");

    // The middle dot is a reserved character in cells; the paste is refused as a whole and A1
    // keeps its text.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("a·b"));
    TDlg145 dialog(window(), namedCells(2, 2), TPoint{0, 0});
    test::Ui ui(dialog);
    test::expectMessage("");
    ui.click("BtnColler");
    ASSERT_TRUE(ui.ok());
    EXPECT_EQ(textAt(dialog.Tab(), 0, 0), "A1");
}

TEST_F(TableDialog, ExportsToANewDatabaseTableNamedAfterTheTitle)
{
    TTableau table = namedCells(3, 2);
    table.Titre.Text.Text[0] = "Liste moteurs";
    TDlg145 dialog(window(), table, TPoint{0, 0});
    test::Ui ui(dialog);
    const QString path = folder.filePath("base.sqlite");
    test::expectDialog("Dlg156", [&](test::Ui& base) {
        // The suggested name is the title in capitals with the space replaced by an underscore.
        // Reading back with another case below works because SQLite ignores case in table names.
        EXPECT_EQ(base.text("EditTable"), "LISTE_MOTEURS");
        base.click("RB1");
        test::expectChooser(path);
        EXPECT_TRUE(base.ok());
    });
    ui.click("BtnMDB");
    const DataTable written = openDatabase(fileConnectionString(path))->read("Liste_moteurs");
    // Without a heading row the columns are numbered C1 to C3 and both rows are data. The "C2"
    // read back below is the text of the cell in column C, row 2, not a column name.
    EXPECT_EQ(written.columns, QStringList({"C1", "C2", "C3"}));
    ASSERT_EQ(written.rows.size(), 2U);
    EXPECT_EQ(written.rows[1][2].toString(), "C2");
}

TEST_F(TableDialog, NamesTheDatabaseColumnsByTheFirstRowAndTellsWhichItRenamed)
{
    TTableau table = namedCells(3, 3);
    // A blank heading can't name a column, so the third one falls back to C3 and the message tells
    // the user which was changed.
    table.CaseALaPos(2, 0)->ZText.Line.clear();
    TDlg145 dialog(window(), table, TPoint{0, 0});
    test::Ui ui(dialog);
    ui.click("RBLigne1");
    const QString path = folder.filePath("titres.sqlite");
    test::expectMessage("Titres de colonne modifiés: \rColonne 3");
    test::expectDialog("Dlg156", [&](test::Ui& base) {
        base.click("RB1");
        test::expectChooser(path);
        EXPECT_TRUE(base.ok());
    });
    ui.click("BtnMDB");
    const DataTable written = openDatabase(fileConnectionString(path))->read("Tableau");
    EXPECT_EQ(written.columns, QStringList({"A1", "B1", "C3"}));
    // Of the three rows, the first is used up as column names. The table has no title here, so it
    // is stored as "Tableau".
    EXPECT_EQ(written.rows.size(), 2U);
}

TEST_F(TableDialog, RefusesToExportMoreColumnsThanADatabaseTableTakes)
{
    TDlg145 dialog(window(), namedCells(25, 1), TPoint{0, 0});
    test::Ui ui(dialog);
    // The refusal comes before the export dialog, so no Dlg156 is announced.
    test::expectMessage("Ce tableau comporte trop de colonnes.");
    ui.click("BtnMDB");
}

} // namespace quimbel::zarvel
