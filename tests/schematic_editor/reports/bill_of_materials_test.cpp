/*
 * Tests the bill of materials, both through its dialog in the running editor and by calling the
 * report's generator directly. The dialog tests open a document of generated resistors, queue the
 * answers to the dialogs and messages to come, then run the command, which works through those
 * answers; the document, the undo list, the journal and exported files are checked afterwards. The
 * direct tests fill in the settings by hand and compare the report's rows as text. The expected
 * rows follow from the rule by which the resistors get their name, value and maker.
 */
#include "core/editor/dialogs/reports/bill_of_materials_dialog.h"
#include "core/editor/panels/folio_bar.h"
#include "core/editor/products/database_options.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/document/reports/bill_of_materials.h"
#include "core/model/product/product_lookup.h"
#include "core/model/schematic/reports/report_sort.h"
#include "core/widgets/dialog/dialog_state.h"
#include "support/model/sample_symbols.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <iostream>

namespace quimbel::zarvel {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;

// Each resistor's folio, value and maker are computed from its index, so the rows a test expects
// can be worked out by hand.
class BillOfMaterials : public ZarvelTest {
protected:
    /// `count` resistors over `folios` folios, whose values repeat every `values` symbols with
    /// letter case alternating, so that "r7" and "R7" are one key.
    static TSchema resistors(int folios, int count, int values)
    {
        TSchema schematic = Sketch(folios);
        for (int index = 0; index < count; ++index) {
            TSymbole symbol = sampleDevice(QString("R%1").arg(index + 1), {2000, 4000},
                                           {6000, 4000}, index % folios);
            // With 3 values, index 0 gives "R0" and index 3 gives "r0": two spellings that must
            // end up in one row.
            const int value = index % values;
            symbol.Champ[2].Text = QString(index % 2 ? "r%1" : "R%1").arg(value);
            // The maker follows from the value and not from the index, so symbols that share a
            // value also share a maker.
            symbol.RefConstr.Nom = QString("Fabricant %1").arg(value % 7);
            schematic.ListS.push_back(std::move(symbol));
        }
        return schematic;
    }

    int billTables() { return schema().ListTab.Nombre(TNatureObjet::noZV_Nomenclature); }

    /// The rows of every bill of materials of the document, title rows left out.
    int billRows()
    {
        // Each table has one title row of its own, so one is taken off per table and not once for
        // the whole document.
        int rows = 0;
        for (const TTableau& table : schema().ListTab) {
            if (table.NatureObjet == TNatureObjet::noZV_Nomenclature)
                rows += table.Ligne.Nombre - 1;
        }
        return rows;
    }

    /// Quantity by "Valeur", four sorts, on new folios.
    static void countByValue(Ui& ui)
    {
        ui.choose("CBoQte", "Valeur");
        ui.check("CBTri2").choose("CBoTri2", "Réf. Constructeur: Nom");
        ui.check("CBTri3").choose("CBoTri3", "Champ 3");
        ui.check("CBTri4").choose("CBoTri4", "Folio ( Numéro )");
        ui.click("RB110");
    }

    // Reads an exported file back with a separate Python script, so that the check does not rest
    // on the editor's own reading code. The script prints one row per line; blank lines are
    // dropped, and a failure shows what it wrote to its error output.
    static QStringList rowsReadBy(const QStringList& arguments)
    {
        QProcess reader;
        reader.start("/usr/bin/python3",
                     QStringList{test::sourcePath("schematic_editor/reports/read_rows.py")} +
                         arguments);
        reader.waitForFinished(60000);
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        return QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST_F(BillOfMaterials, CountsTwentyThousandSymbolsByValueOnNewFoliosAndOneUndoTakesThemBack)
{
    // This puts 40 symbols on each folio. 20000 symbols over 640 values is 31 full rounds and 160
    // over, so a row counts 31 or 32 symbols.
    constexpr int folios = 500;
    constexpr int symbols = 20000;
    constexpr int values = 640;
    open(resistors(folios, symbols, values));
    // The expected number of rows is taken from the document itself: the set keeps one entry per
    // value once letter case is folded.
    QSet<QString> keys;
    for (const TSymbole& symbol : schema().ListS)
        keys.insert(symbol.Champ[2].Text.toCaseFolded());

    QElapsedTimer clock;
    // Queued before the command runs, because the command opens the dialog and does not return
    // until it is closed.
    expectDialog("Dlg138", [&](Ui& ui) {
        countByValue(ui);
        ui.gallery("bill_of_materials");
        // Started after the choices and the picture, so the time printed below runs from OK to the
        // end of the command.
        clock.start();
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::BillOfMaterials);
    std::cout << "Bill of materials of " << symbols << " symbols on " << folios
              << " folios: " << clock.elapsed() << " ms\n";

    EXPECT_EQ(billRows(), keys.size());
    const int added = schema().folioCount() - folios;
    // An assertion, since the folio read next exists only if at least one was added.
    ASSERT_GT(added, 0);
    // Folios are numbered from 0, so the first one added has the number `folios`.
    EXPECT_EQ(schema().folio(folios).Nom, "Nomenclature");
    // A copy of the whole document, to be compared once the second generation has been undone.
    const TSchema generated = schema();

    // Generating again with its folios deleted replaces them in one pass.
    expectDialog("Dlg138", [&](Ui& ui) {
        EXPECT_EQ(ui.text("LabNbTab"), QString("Nombre: %1").arg(billTables()));
        countByValue(ui);
        // With RBTab3 the folios of the earlier bill are to be deleted, which brings the two
        // confirmations below, in this order.
        ui.click("RB110").click("RBTab3");
        // The visible folio is the last one generated.
        expectMessage("Le folio visible sert de référence, pourtant il va disparaitre",
                      Answer::Yes);
        expectMessage("Les folios suivants vont être supprimés", Answer::Yes);
        clock.start();
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::BillOfMaterials);
    std::cout << "The same, deleting the " << added << " earlier folios: " << clock.elapsed()
              << " ms\n";
    // The new folios take the place of as many deleted ones, so the total is what it was after the
    // first generation.
    EXPECT_EQ(schema().folioCount(), folios + added);
    EXPECT_EQ(billRows(), keys.size());

    // The first undo takes back the deletion and the new tables together and so restores the first
    // bill; the second takes back that bill and its folios.
    window().history().undo();
    EXPECT_TRUE(schema() == generated);
    window().history().undo();
    EXPECT_EQ(schema().folioCount(), folios);
    EXPECT_EQ(billTables(), 0);
}

TEST_F(BillOfMaterials, ARefusedChoiceLeavesTheEarlierTablesTheirFoliosAndTheUndoList)
{
    open(resistors(2, 6, 3));
    // The choices are left as the dialog offers them; this gives the one earlier table that the
    // refusals below must not touch.
    expectDialog("Dlg138", [](Ui& ui) { EXPECT_TRUE(ui.ok()); });
    run(Cmd::BillOfMaterials);
    ASSERT_EQ(billTables(), 1);
    photograph("bill_of_materials_folio");
    // The document and the undo caption are compared separately: a document changed and put back
    // could still leave a new entry in the undo list.
    const TSchema before = schema();
    const QString undo = window().history().undoCaption();

    expectDialog("Dlg138", [&](Ui& ui) {
        // The middle dot is the mark between the fields of a saved document, so a column title
        // that holds one is refused and the dialog stays open.
        ui.click("RBTab3").type("T10", "No·m");
        expectMessage("caractère");
        EXPECT_FALSE(ui.ok());
        ui.type("T10", "Nom");
        // Unticks the ten column boxes, CB10 to CB19. The quantity still stands as a column until
        // its own box is cleared below.
        for (int column = 10; column <= 19; ++column)
            ui.check(QString("CB%1").arg(column), false);
        // The quantity's key is labelled beside its list, and follows its box.
        EXPECT_EQ(ui.text("LabQte"), "Compter par:");
        EXPECT_TRUE(ui.isEnabled("LabQte"));
        ui.check("CBQte", false);
        EXPECT_FALSE(ui.isEnabled("LabQte"));
        expectMessage("Le tableau doit avoir au minimum une colonne.");
        EXPECT_FALSE(ui.ok());
        ui.gallery("bill_of_materials_no_column");
        // One column is enough to get past the check above and reach the questions about the
        // folios.
        ui.check("CB10");
        expectMessage("Le folio visible sert de référence, pourtant il va disparaitre",
                      Answer::Yes);
        // Yes to the first question does not commit anything: No to the second one still stops the
        // generation before a folio is deleted.
        expectMessage("Les folios suivants vont être supprimés", Answer::No);
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::BillOfMaterials);
    EXPECT_TRUE(schema() == before);
    EXPECT_EQ(window().history().undoCaption(), undo);
}

TEST_F(BillOfMaterials, PreviewCopyAndCheckShowTheReportAndLeaveTheDocumentAsSaved)
{
    open(resistors(2, 6, 3));
    const QString saved = savedText();
    const QString workbook = test::scratchPath("nomenclature.xlsx");
    const QString base = test::scratchPath("nomenclature (Nomenclature).sqlite");
    // Removed beforehand, so that the rows read at the end can only come from this run's exports.
    QFile::remove(workbook);
    QFile::remove(base);
    // Six symbols share three values, two each. A row shows the first symbol of its key: R1 with
    // "R0" and R4 with "r0" give the row of R1, with its spelling and a quantity of 2.
    const QStringList rows{"R1\tR0\tFabricant 0\t2", "R2\tr1\tFabricant 1\t2",
                           "R3\tR2\tFabricant 2\t2"};

    expectDialog("Dlg138", [&](Ui& ui) {
        // Clears CB12 to CB17, and CB19 below, which leaves the name, the value, the maker and the
        // quantity.
        for (int column = 12; column <= 17; ++column)
            ui.check(QString("CB%1").arg(column), false);
        ui.check("CB19", false).choose("CBoQte", "Valeur").click("RB110");
        // The preview counts the folio it would add: the document has two, so the bill stands on
        // the third. That folio is gone again when the preview closes, as the comparison with the
        // saved text shows.
        expectDialog("Dlg173", [](Ui& preview) {
            EXPECT_EQ(preview.text("LabI5"), "Nombre de tableau Nomenclature: 1");
            EXPECT_EQ(preview.text("CBoxFolio"), "03 - Nomenclature");
            preview.gallery("bill_of_materials_preview");
            preview.cancel();
        });
        ui.click("SpeedButton1");

        // Copies the report. The unused fields at the end of a row come out as a run of tabs,
        // which the pattern strips before the comparison.
        ui.click("BitBtn1");
        // A row on the clipboard holds every field of the report, used or not.
        EXPECT_EQ(QApplication::clipboard()->text().replace(QRegularExpression("\t+\r"), "\r"),
                  "Nom\tValeur\tConstructeur\tQte\r" + rows.join('\r') + "\r");

        // The answers are nested like the windows: the check grid opens from the bill's dialog,
        // and the export dialog from the grid. Each answer is queued just before the click that
        // needs it.
        expectDialog("Dlg155", [&](Ui& check) {
            expectChooser(workbook);
            check.click("SBXLS");
            expectDialog("Dlg156", [&](Ui& exportDialog) {
                exportDialog.click("RB1");
                expectChooser(base);
                EXPECT_TRUE(exportDialog.ok());
            });
            check.gallery("bill_of_materials_check").click("BtnMDB").cancel();
        });
        ui.click("BitBtn5");
        ui.cancel();
    });
    run(Cmd::BillOfMaterials);

    EXPECT_EQ(savedText(), saved);
    EXPECT_FALSE(window().history().canUndo());
    // The workbook has two lines ahead of the data; the database table has the data rows alone.
    EXPECT_EQ(rowsReadBy({"xlsx", workbook}).mid(2), rows);
    EXPECT_EQ(rowsReadBy({"sqlite", base, "NOMENCLATURE"}), rows);
}

TEST_F(BillOfMaterials, ASettingsFileBringsBackItsColumnsButNotItsNewFolioOptions)
{
    open(resistors(2, 6, 3));
    const QString file = test::scratchPath("colonnes.zvdn");
    {
        // The dialog is built directly, without the command, so that its settings file can be
        // saved and loaded by hand. The block ends its life before the second dialog is made.
        TDlg138 dialog(window());
        Ui ui(dialog);
        ui.choose("CBo10", "Commentaire").type("T11", "Ohms").check("CB12", false);
        expectDialog("Dlg112",
                     [](Ui& folio) { folio.click("RB1").type("EditNom", "Pièces").ok(); });
        ui.click("BtnFolio3");
        dialog.SauverReglage(file);
        ui.cancel();
    }
    TDlg138 dialog(window());
    Ui ui(dialog);
    EXPECT_EQ(ui.text("BtnFolio3"), "Paramètres...");
    // Set to other values than those in the file, so that a value found after loading shows where
    // it came from.
    ui.choose("CBo10", "Nom").type("T11", "Valeur").check("CB12");
    expectDialog("Dlg112", [](Ui& folio) { folio.click("RB1").type("EditNom", "Autres").ok(); });
    ui.click("BtnFolio3");
    dialog.OuvrirReglage(file);
    EXPECT_EQ(ui.text("CBo10"), "Commentaire");
    EXPECT_EQ(ui.text("T11"), "Ohms");
    EXPECT_FALSE(ui.isChecked("CB12"));
    EXPECT_EQ(ui.text("LabZVDN"), "colonnes.zvdn");
    // The name is still "Autres", typed in this dialog, and not "Pièces", typed before the file
    // was saved.
    expectDialog("Dlg112", [](Ui& folio) {
        EXPECT_EQ(folio.text("EditNom"), "Autres");
        folio.cancel();
    });
    ui.click("BtnFolio3");

    // Folios that the document does not have are dropped.
    DialogState edited("Dlg138", file);
    // Folio numbers count from 0 and end with a middle dot. The document has folios 0 and 1, so 1
    // is kept and 7 is dropped.
    edited.EcrireTexte("setfolio", "1·7·");
    // The two scope choices are written as a pair, so that the file does not hold both as chosen.
    edited.EcrireBool("RB520", true);
    edited.EcrireBool("RB510", false);
    edited.save();
    dialog.OuvrirReglage(file);
    EXPECT_TRUE(ui.isChecked("RB520"));
    EXPECT_EQ(ui.get<TBarreFolio>("BF").SetFolio(), TSetFolio({1}));
    ui.cancel();
}

TEST_F(BillOfMaterials, CountsKeysInOnePassAndSortsByTheFourCriteria)
{
    TSchema schematic = resistors(3, 9, 3);
    // R5 and R8 lose their value but keep their maker, "Fabricant 1". Counted by value they form a
    // row of 2 and leave R2 alone with 1; counted by maker they still belong to R2's row, which
    // counts 3.
    schematic.ListS[4].Champ[2].Text = "";
    schematic.ListS[7].Champ[2].Text = "";
    // Generates the report without a dialog, for a quantity key, up to four sort criteria and the
    // number of them in use, and gives each row as one line of text.
    const auto generate = [&](int quantityKey, std::array<int, 4> sorts, int count) {
        BillOfMaterialsSettings settings{.filter = {.folios = {0, 1, 2}}};
        settings.columns.columns = {{.content = symbol_content::name},
                                    {.content = symbol_content::value}};
        settings.columns.quantity = ReportColumn{.content = quantityKey};
        settings.columns.sort = {.criteria = sorts, .count = count};
        TTabStringZV report;
        // The section is begun first because the generation writes its warnings to the journal,
        // where the test looks for them.
        beginJournalReport(schematic.FileName, "Nomenclature");
        Nomenclature(schematic, settings, {}, report);
        QStringList rows;
        // Cells are numbered from 1: the name, the value, then the quantity, which comes after the
        // chosen columns.
        for (const TLigne& row : report.Ligne)
            rows << row.Cell[1] + " " + row.Cell[2] + " " + row.Cell[3];
        return rows;
    };
    // By value, case ignored; the two empty values are one row; sorted by value.
    EXPECT_EQ(generate(1, {1, 0, 0, 0}, 1),
              QStringList({"R5  2", "R1 R0 3", "R2 r1 1", "R3 R2 3"}));
    // Empty values are counted as a key like any other, but the journal mentions them.
    EXPECT_TRUE(journal().lines().join('\n').contains("est vide sur certains symboles"));
    // By maker, then by value descending the names.
    EXPECT_EQ(generate(8, {9, 1, 0, 0}, 2), QStringList({"R1 R0 3", "R2 r1 3", "R3 R2 3"}));
}

} // namespace quimbel::zarvel

namespace quimbel::zarvel {

/// A base of one class, "RES", whose products' description is their code in capitals.
class OneClassBase : public ProductLookup {
public:
    bool hasClass(const QString& productClass) const override { return productClass == "RES"; }
    std::optional<QString> value(const QString& productClass, const QString& code,
                                 int column) const override
    {
        // An empty result covers an unknown class, the code "absent" and a column other than 1.
        // The report separates the first two by asking `hasClass`: it prints "Erreur(Classe)" for
        // one and "Erreur(Code)" for the other.
        if (!hasClass(productClass) || code == "absent" || column != 1)
            return std::nullopt;
        return code.toUpper();
    }
};

TEST_F(BillOfMaterials, ProductsAreRowsAndKeysOfTheirOwn)
{
    // R1 refers to three products, R2 to one of the same three, and R3 to none. By symbol that
    // makes 3 + 1 + 1 = 5 rows; by product the two references to "r2" join, which makes 4 rows
    // with a quantity of 2 for "r2".
    TSchema schematic = resistors(1, 3, 3);
    schematic.ListS[0].LPd = {{"RES", "r1"}, {"RES", "r2"}, {"RES", "absent"}};
    schematic.ListS[1].LPd = {{"RES", "r2"}};
    const OneClassBase base;
    const auto rows = [&](TModeGroupement grouping, bool quantity) {
        BillOfMaterialsSettings settings{
            .filter = {.folios = {0}}, .grouping = grouping, .productBase = true};
        settings.columns.columns = {{.content = symbol_content::name},
                                    {.content = symbol_content::productCode},
                                    {.content = symbol_content::firstProductField}};
        if (quantity)
            settings.columns.quantity = ReportColumn{.content = productQuantityKey};
        settings.columns.sort = {.criteria = {0, 0, 0, 0}, .count = 1};
        TTabStringZV report;
        beginJournalReport(schematic.FileName, "Nomenclature");
        Nomenclature(schematic, settings, {.products = &base}, report);
        QStringList texts;
        for (const TLigne& row : report.Ligne) {
            // Takes the columns in use and leaves the spare cells of the row out of the text.
            texts << QStringList(row.Cell.begin(), row.Cell.begin() + report.NbColonne).join(' ');
        }
        return texts;
    };
    // A list of symbols gives a row per product reference, and one for a symbol without any.
    EXPECT_EQ(rows(TModeGroupement::mgSymbole, false),
              QStringList({"R1 r1 R1", "R1 r2 R2", "R1 absent Erreur(Code)", "R2 r2 R2",
                           "R3  Erreur(Classe)"}));
    // A list of products counts each reference under its own class and code.
    EXPECT_EQ(rows(TModeGroupement::mgProduit, true),
              QStringList({"R1 r1 R1 1", "R1 r2 R2 2", "R1 absent Erreur(Code) 1",
                           "R3  Erreur(Classe) 1"}));
}

TEST_F(BillOfMaterials, CancelLeavesTheProgramsProductBaseSettingsAlone)
{
    open(resistors(2, 6, 3));
    // Read before the dialog opens; the boxes below are set to the opposite of these values, so
    // both are real changes whatever the settings were.
    const bool used = window().options().UseDusquel;
    const TOptionZVBProduit settings = LireOptionZVBProduit();
    expectDialog("Dlg138", [&](Ui& ui) {
        // In this dialog each of the two changes brings the reminder to apply, so it is queued
        // twice.
        expectMessage("il est recommandé d'appliquer");
        ui.check("CBZVB", !used);
        expectMessage("il est recommandé d'appliquer");
        ui.check("CBZVB1", !settings.BasePermanente.Active);
        ui.cancel();
    });
    run(Cmd::BillOfMaterials);
    EXPECT_EQ(window().options().UseDusquel, used);
    EXPECT_TRUE(LireOptionZVBProduit() == settings);
}

TEST_F(BillOfMaterials, OkOnAChangedProductPageAsksWhetherToGenerate)
{
    open(resistors(2, 6, 3));
    // The box is remembered from one opening to the next: each one switches the base over.
    bool used = window().options().UseDusquel;
    const auto changeProductPage = [&](Ui& ui) {
        // `used` becomes the value the option must have once the page is saved. Until then the
        // option still has the opposite value, which the test relies on after Cancel.
        used = !ui.isChecked("CBZVB");
        expectMessage("il est recommandé d'appliquer");
        ui.check("CBZVB", used);
    };
    const QString question = "Seule la configuration de l'onglet Dusquel\rsemble voir changée.";

    expectDialog("Dlg138", [&](Ui& ui) {
        changeProductPage(ui);
        expectMessage(question, Answer::Cancel);
        EXPECT_FALSE(ui.ok());
        // Cancel keeps the dialog open and saves nothing, so the option still differs from the
        // box.
        EXPECT_NE(window().options().UseDusquel, used);
        // Away from that page, OK generates without asking.
        ui.click("CB10").click("CB10");
        // The two clicks on CB10 above cancel each other out: the columns stay the same, but the
        // product page is no longer the one being worked on. The changed option is saved all the
        // same.
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::BillOfMaterials);
    EXPECT_EQ(billTables(), 1);
    EXPECT_EQ(window().options().UseDusquel, used);
    // Takes the bill away, so that finding no table after the next part proves that Yes generated
    // nothing.
    window().history().undo();

    // Yes saves the page and closes without generating.
    expectDialog("Dlg138", [&](Ui& ui) {
        changeProductPage(ui);
        expectMessage(question, Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::BillOfMaterials);
    EXPECT_EQ(billTables(), 0);
    EXPECT_EQ(window().options().UseDusquel, used);

    // No saves it and generates.
    expectDialog("Dlg138", [&](Ui& ui) {
        changeProductPage(ui);
        expectMessage(question, Answer::No);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::BillOfMaterials);
    EXPECT_EQ(billTables(), 1);
    EXPECT_EQ(window().options().UseDusquel, used);
}

TEST_F(BillOfMaterials, ProductsListsTheSymbolsWithoutProductOfTheKindsNotIgnored)
{
    TSchema schematic = resistors(2, 3, 3);
    // R1 has a product and must not be listed. R2 and R3 have none, nor have the terminal X1:1 and
    // the input or output E1 added below.
    schematic.ListS[0].LPd = {{"RES", "r1"}};
    schematic.ListS.push_back(sampleTerminal("X1:1", {2000, 8000}, 1));
    TSymbole output = sampleDevice("E1", {2000, 12000}, {6000, 12000}, 1);
    output.Divers.Special = TSpecialQH::sEntreeSortie;
    schematic.ListS.push_back(std::move(output));
    open(schematic);
    // Opens the dialog, runs the product check with terminals ignored or not, cancels, and gives
    // the journal's text as it stood after the check.
    const auto check = [&](bool ignoreTerminals) {
        QString listed;
        expectDialog("Dlg138", [&](Ui& ui) {
            // The check's button is disabled while the product base is off. The second call may
            // find the box already ticked, and then no reminder comes, so none may be queued.
            if (!ui.isChecked("CBZVB")) {
                EXPECT_FALSE(ui.isEnabled("BitBtnP"));
                expectMessage("il est recommandé d'appliquer");
                ui.check("CBZVB");
            }
            ui.check("CB100_3", ignoreTerminals).click("RB500");
            ui.click("BitBtnP");
            listed = journal().lines().join('\n');
            ui.cancel();
        });
        run(Cmd::BillOfMaterials);
        return listed;
    };
    // Every folio is checked, whatever the scope; inputs and outputs never are.
    const QString withoutTerminals = check(true);
    EXPECT_TRUE(withoutTerminals.contains("R2")) << withoutTerminals.toStdString();
    EXPECT_TRUE(withoutTerminals.contains("R3"));
    EXPECT_FALSE(withoutTerminals.contains("R1"));
    EXPECT_FALSE(withoutTerminals.contains("X1:1"));
    EXPECT_FALSE(withoutTerminals.contains("E1"));
    // R2 and R3. With terminals counted, X1:1 brings the number to 3.
    EXPECT_TRUE(withoutTerminals.contains("Nombre de symboles: 2"));
    EXPECT_TRUE(withoutTerminals.contains("   [Pos: "));

    const QString withTerminals = check(false);
    EXPECT_TRUE(withTerminals.contains("X1:1"));
    EXPECT_TRUE(withTerminals.contains("Nombre de symboles: 3"));
}

TEST_F(BillOfMaterials, AnUnreachableProductBaseIsRefusedWithItsPasswordMasked)
{
    open(resistors(2, 6, 3));
    const QString secret = "s3cret-produits";
    const TSchema before = schema();
    expectDialog("Dlg138", [&](Ui& ui) {
        expectMessage("il est recommandé d'appliquer");
        ui.check("CBZVB");
        expectDialog("DlgConnexionBase", [&](Ui& base) {
            base.click("RBServeur").type("EditPilote", "SQLite3");
            // The folder does not exist, so the connection settings are accepted here but the base
            // cannot be opened when it is needed.
            base.type("EditBase", test::scratchPath("absent/produits.sqlite"));
            base.type("EditMotDePasse", secret);
            EXPECT_TRUE(base.ok());
        });
        expectMessage("il est recommandé d'appliquer");
        ui.click("BtnConfig");
        EXPECT_TRUE(ui.text("Memo1").contains("PWD=********"));
        EXPECT_FALSE(ui.text("Memo1").contains(secret));
        // Applied first, after which the content list has its product entries. Choosing one of
        // them gives the report a column that needs the base, and OK then fails on the connection.
        ui.click("BtnAppliquerZVB");
        EXPECT_EQ(ui.items("CBo10").size(), 42);
        ui.choose("CBo10", "BdD Produit: Description");
        ui.gallery("bill_of_materials_products");
        expectMessage("Connection à la base de données impossible");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::BillOfMaterials);
    // The journal is searched as well as the dialog: the connection text must show the mask in
    // both places and the password in neither.
    const QString journalText = journal().lines().join('\n');
    EXPECT_TRUE(journalText.contains("PWD=********"));
    EXPECT_FALSE(journalText.contains(secret));
    EXPECT_TRUE(schema() == before);
}

} // namespace quimbel::zarvel
