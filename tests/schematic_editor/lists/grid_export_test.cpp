/*
 * Exercises the exchange of grids with workbook and CSV files in both directions, using a
 * temporary folder. Exports are read back from the file to check titles, numbers and ticks;
 * imports go through the pin table dialog. The remaining tests cover the choice of format and the
 * CSV layout. File choosers and settings dialogs are registered before the click or call that
 * opens them.
 */
#include "core/editor/dialogs/symbol/pin_table_dialog.h"
#include "core/editor/workbooks/csv_settings_dialog.h"
#include "core/editor/workbooks/format_choice.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/files/text_file.h"
#include "core/model/table/exchange/sheet_cells.h"
#include "core/widgets/grid/grid.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QTemporaryDir>

namespace quimbel::zarvel {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;

class GridExport : public ZarvelTest {
protected:
    // Writes to the same path at each call, so only the latest contents can be imported.
    QString csvFile(const QString& text) const
    {
        const QString path = folder_.filePath("broches.csv");
        writeTextFile(path, text, TextEncoding::Utf8);
        return path;
    }

    static void acceptCsvSettings()
    {
        expectDialog("DlgCSV", [](Ui& ui) { ui.ok(); });
    }

    QTemporaryDir folder_;
};

TEST_F(GridExport, WritesTitlesNumbersAndTicksThenRemembersTheFolder)
{
    TCAOGrid grid({{"Nom"}, {"Vu", 40, TNatureCol::ncBool}});
    // Only the first row is ticked: the tick column is exported as "O" for it and "N" for the
    // next.
    grid.setChecked(grid.addRow({"12"}), 1, true);
    grid.addRow({"KM1"});
    QString folder;
    expectChooser(folder_.filePath("grille.xlsx"));
    ExporterCAOGridTableurDossier(grid, {}, folder);

    // The folder comes back through the argument, with a final slash, so a file name can be
    // appended directly.
    EXPECT_EQ(folder, folder_.path() + '/');
    const Worksheet sheet = readWorkbook(folder + "grille.xlsx").sheets.at(0);
    // One row of titles and two of data. The text "12" arrives as a number.
    ASSERT_EQ(sheet.rowCount, 3);
    EXPECT_EQ(sheet.cell(1, 0)->text, "Vu");
    EXPECT_EQ(sheet.cell(0, 1)->number, 12);
    EXPECT_EQ(sheet.cell(1, 1)->text, "O");
    EXPECT_EQ(sheet.cell(1, 2)->text, "N");
}

TEST_F(GridExport, TheFolioGridIsSavedFromItsDialog)
{
    open(Sketch(2).on(1).named("Puissance"));
    expectDialog("Dlg101", [&](Ui& ui) {
        expectChooser(folder_.filePath("folios.ods"));
        ui.click("SBXLS").cancel();
    });
    run(Cmd::RenameFolios);
    // Row 0 holds the titles, so folio 1 is in row 2.
    EXPECT_EQ(readWorkbook(folder_.filePath("folios.ods")).sheets.at(0).cell(3, 2)->text,
              "Puissance");
}

TEST_F(GridExport, PinsAreImportedOnlyFromASheetThatIsLargeEnough)
{
    TListBro pins = Sketch().coil("KM1", {4000, 4000})->ListS[0].LBr;
    TDlg128 dialog(nullptr, pins, {});
    Ui ui(dialog);
    ui.type("SN1", "2").gallery("pin_table");
    // Each file falls short in one way: empty, no second column for the number, nothing in the
    // third column for the name, or one row for the two pins of the coil.
    const std::pair<const char*, const char*> refused[] = {
        {"", "Une feuille vide"},
        {"a\nb\n", "Colonne du numéro: B"},
        {"a;1;\nb;2;\n", "Colonne du nom: C"},
        {"a;1;Plus\n", "Nombre de ligne: 1\rNombre de broche: 2"}};
    for (const auto& [contents, message] : refused) {
        expectChooser(csvFile(contents));
        acceptCsvSettings();
        expectMessage(message);
        ui.click("SpeedButton3");
    }
    // A surplus row is accepted: the third is ignored, as there are two pins. The second row has
    // no name.
    expectChooser(csvFile("a;X1;Plus\nb;X2\nc;X3;Trop\n"));
    acceptCsvSettings();
    ASSERT_TRUE(ui.click("SpeedButton3").ok());
    EXPECT_EQ(pins[0].Num, "X1");
    EXPECT_EQ(pins[0].Nom, "Plus");
    EXPECT_EQ(pins[1].Nom, "!!");
}

TEST_F(GridExport, TheFormatComboGivesTheExtensionAndTheCsvLayoutIsAsked)
{
    QComboBox combo;
    RemplirComboFormatTableur(&combo, true);
    ASSERT_EQ(combo.count(), 5);
    EXPECT_TRUE(combo.itemText(4).startsWith("CSV - CSV (Séparateur \" ; \")"));
    // Both CSV entries give the same extension; they differ in whether the layout is asked for.
    const std::pair<int, const char*> extensions[] = {
        {0, "liste.xls"}, {1, "liste.xlsx"}, {2, "liste.ods"}, {3, "liste.csv"}, {4, "liste.csv"}};
    for (const auto& [index, expected] : extensions) {
        QString name = "liste.kvs";
        combo.setCurrentIndex(index);
        ExtensionSelonFormatTableur(name, &combo);
        EXPECT_EQ(name, expected);
    }
    // No dialog is registered here: this entry fixes the separator itself.
    combo.setCurrentIndex(4);
    EXPECT_EQ(csvSettingsForFormat(nullptr, &combo, {})->separator, u';');

    combo.setCurrentIndex(3);
    expectDialog("DlgCSV", [](Ui& ui) {
        ui.click("RBAutre").type("EditAutre", "|").type("CBoCodage", "ANSI ( Windows-1252 )");
        ui.gallery("csv_settings").ok();
    });
    const auto settings = csvSettingsForFormat(nullptr, &combo, "liste.csv");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->separator, u'|');
    Workbook workbook;
    appendTexts(workbook.addSheet(), {"Folio", "l'arrêt | départ"}, true);
    const QString path = folder_.filePath("liste.csv");
    writeWorkbook(workbook, path, *settings);
    // The second field contains the chosen separator, so it is quoted. In Windows-1252 "ê" is the
    // single byte EA and "é" is E9.
    EXPECT_EQ(readFile(path), "Folio|\"l'arr\xEAt | d\xE9part\"\r\n");
    EXPECT_EQ(readWorkbook(path, *settings).sheets.at(0).cell(1, 0)->text, "l'arrêt | départ");
}

TEST_F(GridExport, ARefusedCsvLayoutIsExplained)
{
    CsvSettingsDialog dialog(nullptr, "liste.csv");
    Ui ui(dialog);
    // Chooses a custom separator but leaves its field empty.
    ui.click("RBAutre");
    expectMessage("Le séparateur est vide.");
    EXPECT_FALSE(ui.ok());
    ui.gallery("csv_settings_refused");
}

} // namespace quimbel::zarvel
