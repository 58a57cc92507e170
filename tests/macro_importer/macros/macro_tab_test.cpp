/*
 * Checks how the macro tab opens a workbook, shows its sheets as grids, saves it in another
 * format, reopens the last file and runs the macro with BitBtn1. Small workbooks are built in
 * memory and written to the scratch folder, so the tests go through the real file writer and
 * reader as well. The last opened file is kept in Option(), which outlives a tab, so the tests of
 * reopening first set the path they rely on.
 */
#include "macro_importer/macros/macro_tab.h"

#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/desktop/shipped_data.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/schematic.h"
#include "core/widgets/grid/grid.h"
#include "macro_importer/options/bravik_options.h"
#include "support/widgets/ui.h"

#include <QDir>
#include <QTabWidget>

namespace quimbel::bravik {

namespace {

// The first sheet mixes a number, an empty cell and texts, with the gap placed before column D;
// the second has no rows at all and must still get its tab.
QString writeMacroWorkbook(const QString& name)
{
    Workbook workbook;
    Worksheet& first = workbook.addSheet("Construction");
    first.appendRow({{.text = "INITIALISER_VARIABLES_DOSSIER_DEFAUT"}});
    first.appendRow({{.text = "AJOUTER_FOLIO"}, {.number = 3}, {}, {.text = "A4"}});
    workbook.addSheet("Vide");
    const QString path = test::scratchPath(name);
    writeWorkbook(workbook, path);
    return path;
}

TEST(MacroTab, ShowsEachSheetInATabWithColumnLettersAndPlainValues)
{
    MacroTab tab;
    test::Ui ui(tab);
    EXPECT_FALSE(ui.isEnabled("BitBtn1"));
    ASSERT_TRUE(tab.openWorkbook(writeMacroWorkbook("macro.xlsx")));
    ASSERT_EQ(tab.sheets()->count(), 2);
    EXPECT_EQ(tab.sheets()->tabText(0), "Construction");
    EXPECT_EQ(tab.sheets()->tabText(1), "Vide");
    // The cast to a reference throws if the page is no grid, which fails the test here instead of
    // going on with a null pointer.
    auto& grid = dynamic_cast<TCAOGrid&>(*tab.sheets()->widget(0));
    // Headers are indexed from 0, so item 3 is column D and row item 1 reads 2.
    EXPECT_EQ(grid.horizontalHeaderItem(3)->text(), "D");
    EXPECT_EQ(grid.verticalHeaderItem(1)->text(), "2");
    // The grid takes the row first and then the column, and shows the number 3 without decimals.
    EXPECT_EQ(grid.text(1, 1), "3");
    EXPECT_EQ(grid.text(1, 3), "A4");
    EXPECT_TRUE(ui.isEnabled("BitBtn1"));
    EXPECT_EQ(ui.text("LabFichierMacroXLS"), test::scratchPath("macro.xlsx"));
    ui.gallery("bravik_macro_tab");
}

TEST(MacroTab, SavingUnderAnotherFormatWritesTheSameTexts)
{
    Workbook source;
    Worksheet& sheet = source.addSheet("macro");
    // The semicolon inside the text checks that the text format keeps it within its cell and does
    // not split it into two columns.
    sheet.appendRow({{.text = "OUVRIR_SCHEMA"}, {.text = "a;b.kvs"}});
    sheet.appendRow({{}, {.text = "seul"}});
    const QString csv = test::scratchPath("macro.csv");
    writeWorkbook(source, csv);
    MacroTab tab;
    ASSERT_TRUE(tab.openWorkbook(csv));

    const QString xlsx = test::scratchPath("copie.xlsx");
    tab.saveAs(xlsx);
    EXPECT_EQ(tab.workbookPath(), xlsx);
    const Workbook written = readWorkbook(xlsx);
    ASSERT_EQ(written.sheets.size(), 1);
    // A text file's sheet is known by the file's name, in the tab and in the copy.
    EXPECT_EQ(written.sheets[0].name, "macro");
    // Here cell() takes the column first and then the row, the other way round from the grid's
    // text(): cell(1, 0) is the second cell of the first row.
    EXPECT_EQ(written.sheets[0].cell(0, 0)->text, "OUVRIR_SCHEMA");
    EXPECT_EQ(written.sheets[0].cell(1, 0)->text, "a;b.kvs");
    EXPECT_EQ(written.sheets[0].cell(1, 1)->text, "seul");
    // An empty cell may come back as no cell or as one without content; both are accepted.
    const SheetCell* empty = written.sheets[0].cell(0, 1);
    EXPECT_TRUE(!empty || empty->isEmpty());
}

TEST(MacroTab, RefusesWhatThereIsNotToSaveOrReopen)
{
    MacroTab tab;
    test::Ui ui(tab);
    // No remembered path and a path whose file is gone are separate cases, each with its own
    // message.
    Option().DernierFichierXLSOuvert.clear();
    test::expectMessage("Pas de dernier fichier à rouvrir");
    ui.click("BtnRouvrir");
    Option().DernierFichierXLSOuvert = test::scratchPath("parti.xlsx");
    test::expectMessage("Ce fichier est introuvable");
    ui.click("BtnRouvrir");
    test::expectMessage("Aucun fichier Macro à sauver.");
    tab.saveAs(test::scratchPath("rien.xlsx"));
}

TEST(MacroTab, TheReopenButtonTellsWhichFileItWouldOpen)
{
    MacroTab tab;
    test::Ui ui(tab);
    const auto hover = [&] {
        // The event is sent straight to the button, so the real place of the pointer does not
        // matter, and sendEvent() returns only once the label has been set.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&ui.get("BtnRouvrir"), &enter);
        return ui.text("LabLastFile");
    };
    Option().DernierFichierXLSOuvert.clear();
    EXPECT_EQ(hover(), "Pas de dernier fichier à rouvrir");
    Option().DernierFichierXLSOuvert = "/parti/macro.xlsx";
    EXPECT_EQ(hover(), "/parti/macro.xlsx: Ce fichier est introuvable");
    Option().DernierFichierXLSOuvert = writeMacroWorkbook("macro.xlsx");
    EXPECT_EQ(hover(), "Rouvrir: " + Option().DernierFichierXLSOuvert);
    EXPECT_TRUE(ui.isShown("LabLastFile"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&ui.get("BtnRouvrir"), &leave);
    EXPECT_FALSE(ui.isShown("LabLastFile"));
}

TEST(MacroTab, OpeningRemembersTheFileAndReopeningReadsItAgain)
{
    const QString path = writeMacroWorkbook("macro.xlsx");
    MacroTab tab;
    test::Ui ui(tab);
    test::expectChooser(path);
    ui.click("BtnOpen");
    EXPECT_EQ(Option().DernierFichierXLSOuvert, path);
    // The other sheet is brought forward before the file is read again. The count must still be 2:
    // reopening replaces the tabs and does not add to them.
    tab.sheets()->setCurrentIndex(1);
    ui.click("BtnRouvrir");
    EXPECT_EQ(tab.sheets()->count(), 2);
    ui.click("BitBtn1");
    // After the run the folder variable holds the folder of the workbook, with a slash at the end.
    EXPECT_EQ(tab.session().Variables.Variable_Dossier_KVM, test::scratchPath() + "/");
}

TEST(MacroTab, TheShippedExampleBuildsItsSchematicBesideItself)
{
    // The example is copied to the scratch folder because its schematic is written beside the
    // macro. QFile::copy() does not overwrite, so a file already there fails the test.
    const QDir shipped(shippedDocumentsFolder() + "zve-macro");
    const QString folder = test::scratchPath("exemple");
    QDir().mkpath(folder);
    for (const QString& name : shipped.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), folder + "/" + name)) << qPrintable(name);
    const QString macro = folder + "/" + QFileInfo(exampleMacroPath()).fileName();

    MacroTab tab;
    test::Ui ui(tab);
    ASSERT_TRUE(tab.openWorkbook(macro));
    ui.click("BitBtn1");
    EXPECT_TRUE(tab.session().LastErreur.ok()) << qPrintable(tab.session().LastErreur.Info1);
    const TSchema built = readSchematic(folder + "/Exemple Bravik.kvs");
    ASSERT_EQ(built.ListS.size(), 2);
    // Two symbols share the name KM1 and lie on the same folio.
    EXPECT_EQ(built.ListS[0].Nom(), "KM1");
    EXPECT_EQ(built.ListS[1].Nom(), "KM1");
    EXPECT_EQ(built.ListS[0].Folio, built.ListS[1].Folio);
}

} // namespace

} // namespace quimbel::bravik
