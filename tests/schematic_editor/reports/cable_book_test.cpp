/*
 * Tests the cable books, one made from cable definitions and one from cable symbols. The dialog
 * tests queue the answers, run the command and then check the tables, the saved text, the undo
 * list and the journal; some first build a SQLite base of cables for the program to read. The
 * tests that call the generator go through `bookOf`, which turns the report into lines of text,
 * with cables placed so that list order and drawing order differ. The journal is read as plain
 * text, as several rules about duplicates show only there.
 */
#include "core/editor/dialogs/reports/cable_symbol_book_dialog.h"
#include "core/editor/products/database_options.h"
#include "core/editor/products/permanent_bases.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/cable/reports/cable_book.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/product/cable_lookup.h"
#include "core/model/schematic/reports/report_sort.h"
#include "core/widgets/application/failure.h"
#include "schematic_editor/dialogs/reports/cable_book_dialog.h"
#include "schematic_editor/options/options.h"
#include "support/model/sample_symbols.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextDocumentFragment>

#include <iostream>

namespace quimbel::zarvel {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;

namespace {

// Shared by the documents and the SQLite base: designators are dealt out over the codes H07-0 to
// H07-4, and the base has one row for each.
constexpr int productCodes = 5;

/// Counts the runs cut short by an error box, which a run that stops on its own never shows.
class ErrorBoxes {
public:
    ErrorBoxes()
    {
        // The watcher is the context of the connection, so the connection ends with this object
        // and the lambda cannot outlive the counter it writes to.
        QObject::connect(&failureNotifier(), &FailureNotifier::failed, &watcher_,
                         [this] { ++count_; });
    }

    int count() const { return count_; }

private:
    QObject watcher_;
    int count_ = 0;
};

/// The journal's lines as they read.
QStringList journalTexts()
{
    // The lines are kept as HTML; without the conversion, tags and escaped characters would get in
    // the way of the texts searched for.
    QStringList texts;
    for (const QString& line : journal().lines())
        texts << QTextDocumentFragment::fromHtml(line).toPlainText();
    return texts;
}

/// Two definitions for each designator, cores "1-2" on one folio and "3-4" on a later one, each
/// naming one of five cables of class "CABLE".
TSchema twoEndedCables(int folios, int cables)
{
    TSchema schematic = Sketch(folios);
    // Indexes 2 and 3 both give W2: "1-2" on folio 1 and "3-4" on folio 2. With two folios the
    // second wraps round to folio 0, ahead of the first, and the merged cores of W2 then read
    // "3-4-1-2".
    for (int index = 0; index < cables; ++index) {
        const int designator = index / 2 + 1;
        const bool far = index % 2 == 1;
        TDefCable cable((index / 2 + (far ? 1 : 0)) % folios);
        cable.A1 = {2000 + (index % 7) * 1000, 4000};
        cable.A2 = {cable.A1.X, 6000};
        cable.Repere.Text = QString("W%1").arg(designator);
        cable.Brin.Notation = far ? "3-4" : "1-2";
        cable.Champ[1].Text = QString("Câble %1").arg(designator);
        // The remainder sends W5, W10 and so on to code 0, so W5 is the first designator of H07-0.
        cable.LPd = {{"CABLE", QString("H07-%1").arg(designator % productCodes)}};
        schematic.ListDCa.push_back(std::move(cable));
    }
    return schematic;
}

} // namespace

class CableBook : public ZarvelTest {
protected:
    // The program's bases outlive a single command, so they are closed here and do not stay open
    // on this test's file.
    ~CableBook() override { FermerBasesPermanentes(); }

    int bookTables() { return schema().ListTab.Nombre(TNatureObjet::noZV_CarnetCableDef); }

    /// The data rows of every cable book, title rows left out.
    std::vector<QStringList> bookRows()
    {
        std::vector<QStringList> rows;
        for (const TTableau& table : schema().ListTab) {
            if (table.NatureObjet != TNatureObjet::noZV_CarnetCableDef)
                continue;
            // The first row holds the column titles.
            for (int row = 1; row < table.Ligne.Nombre; ++row) {
                QStringList cells;
                for (int column = 0; column < table.Colonne.Nombre; ++column)
                    cells << table.CaseALaPos(column, row)->TexteExport();
                rows.push_back(cells);
            }
        }
        return rows;
    }

    /// A cable table of five cables built by the `sqlite3` program, used as the program's
    /// separate cable base.
    void useSqliteCableBase()
    {
        // The script creates its table anew, which would fail on a file left by an earlier run.
        QFile::remove(basePath);
        QString script = "CREATE TABLE CABLE (CODE TEXT, PRODUIT TEXT, LIBELLE TEXT, FABRICANT "
                         "TEXT, NOTATION TEXT, WEB TEXT);";
        // Only the digit differs between the rows: code 3 gets the label "Souple 3G1,5", by which
        // a test can tell that a label came from the right row.
        for (int code = 0; code < productCodes; ++code) {
            script += QString("INSERT INTO CABLE VALUES ('H07-%1', 'H07RN-F', 'Souple %1G1,5', "
                              "'Nexal', '1-2-3-4', '');")
                          .arg(code);
        }
        QProcess sqlite;
        sqlite.start("sqlite3", {basePath, script});
        ASSERT_TRUE(sqlite.waitForFinished(30000));
        ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();

        TOptionZVCCable cables;
        cables.ConnectionString = fileConnectionString(basePath);
        // The cables have a base of their own here, apart from the one for products.
        cables.UseMemeBaseZVB = false;
        // The settings are written and the option switched on before the dialog opens, so its base
        // box is already ticked.
        EcrireOptionZVCCable(cables);
        window().options().UseTrabel = true;
    }

    /// Designator, merged cores, the cable base's label, counted by class and code.
    static void mergedByProduct(Ui& ui)
    {
        ui.choose("CBo10", "Repère").choose("CBo11", "Notation des brins");
        ui.choose("CBo12", "BdD Câble: LIBELLE").choose("CBo13", "Base de données (BdD): [Code]");
        ui.type("SN10", "20").type("T11", "Brins").type("T12", "Libellé").type("T13", "Code");
        // Columns 10 to 13 remain. The quantity is set separately and follows them as the fifth
        // cell of a row.
        for (int column = 14; column <= 19; ++column)
            ui.check(QString("CB%1").arg(column), false);
        ui.check("CBQte").choose("CBoQte", "Base de données (BdD): [Classe / Code]");
        ui.choose("CBoTri1", "Base de données (BdD): [Code]").check("CBTri2", false);
        // CB100_7a merges the cores of one designator, and RB110 puts the book on a new folio.
        ui.click("RB510").check("CB100_7a").click("RB110");
    }

    // Reads an export with a separate script, so that the file is checked by something other than
    // the editor. Cells are separated by tabs, and an empty line is not a row.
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

    const QString basePath = test::scratchPath("cables.sqlite");
};

TEST_F(CableBook, ThreeThousandCablesOnFiveHundredFoliosMergedAndCountedByProductInOneUndoStep)
{
    constexpr int folios = 500;
    constexpr int cables = 3000;
    open(twoEndedCables(folios, cables));
    useSqliteCableBase();
    // Taken after the base is set up and before the dialog, as the text that one undo must bring
    // back.
    const QString saved = savedText();

    QElapsedTimer clock;
    expectDialog("Dlg175", [&](Ui& ui) {
        EXPECT_TRUE(ui.isChecked("CBZVC"));
        mergedByProduct(ui);
        ui.gallery("cable_book_definitions");
        // The time covers the generation from OK onwards, not the filling in of the dialog.
        clock.start();
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::CableBookFromDefinitions);
    std::cout << "Cable book of " << cables << " definitions on " << folios
              << " folios, cores merged and counted by product: " << clock.elapsed() << " ms\n";

    // Each designator is counted once, whatever its number of definitions.
    std::vector<QStringList> expected;
    // 3000 definitions are 1500 designators, 300 for each of the five codes. The rows are sorted
    // by code, and each shows the first designator of its code: W5 for H07-0, then W1, W2, W3 and
    // W4.
    for (int code = 0; code < productCodes; ++code) {
        expected.push_back({QString("W%1").arg(code == 0 ? productCodes : code), "1-2-3-4",
                            QString("Souple %1G1,5").arg(code), QString("H07-%1").arg(code),
                            QString::number(cables / 2 / productCodes)});
    }
    EXPECT_EQ(bookRows(), expected);
    // The five rows fit one new folio, whose number is `folios` as folios count from 0.
    ASSERT_EQ(schema().folioCount(), folios + 1);
    EXPECT_EQ(schema().folio(folios).Nom, "Carnet de câbles ( Définition )");
    run(Cmd::WholeFolio);
    photograph("cable_book_folio");
    // The choices name each column in one line.
    const QStringList lines = journalTexts();
    EXPECT_TRUE(lines.contains("1 - Contenu: Repère, Largeur: 20, Titre: Repère"));
    EXPECT_TRUE(lines.contains("5 - Colonne absente"));
    EXPECT_TRUE(lines.contains("Compter par: Base de données (BdD): [Classe / Code], Largeur: 15, "
                               "Titre: Qte"));

    // The table and its folio go in one step, after which the undo list is empty.
    window().history().undo();
    EXPECT_EQ(savedText(), saved);
    EXPECT_FALSE(window().history().canUndo());
}

TEST_F(CableBook, CheckAndCopyChangeNothingAndTheCheckedTableGoesToABaseThatSqliteReads)
{
    open(twoEndedCables(2, 6));
    useSqliteCableBase();
    const QString saved = savedText();
    const QString exported = test::scratchPath("carnet.sqlite");
    QFile::remove(exported);
    expectDialog("Dlg175", [&](Ui& ui) {
        mergedByProduct(ui);
        // Without the quantity the rows are no longer grouped by product, so each of the three
        // designators has its own.
        ui.check("CBQte", false);
        // The preview shows the book on a third folio of a document that has two, and cancelling
        // it must leave those two alone.
        expectDialog("Dlg173", [](Ui& preview) {
            EXPECT_EQ(preview.text("LabI5"), "Nombre de tableau Carnet de câbles: 1");
            EXPECT_EQ(preview.text("CBoxFolio"), "03 - Carnet de câbles ( Définition )");
            preview.cancel();
        });
        ui.click("SpeedButton1");
        ui.click("BitBtn1");
        // The export starts from the grid that the check opens, so its answers are queued inside
        // those of the grid.
        expectDialog("Dlg155", [&](Ui& check) {
            expectDialog("Dlg156", [&](Ui& exportDialog) {
                exportDialog.click("RB1");
                expectChooser(exported);
                EXPECT_TRUE(exportDialog.ok());
            });
            check.gallery("cable_book_check").click("BtnMDB").cancel();
        });
        ui.click("BitBtn5");
        ui.cancel();
    });
    run(Cmd::CableBookFromDefinitions);
    EXPECT_EQ(savedText(), saved);
    EXPECT_FALSE(window().history().canUndo());
    // W2 reads "3-4-1-2" because its second definition wrapped round to the first folio, and cores
    // merge in folio order.
    EXPECT_EQ(rowsReadBy({"sqlite", exported, "CARNET"}),
              QStringList({"W1\t1-2-3-4\tSouple 1G1,5\tH07-1", "W2\t3-4-1-2\tSouple 2G1,5\tH07-2",
                           "W3\t1-2-3-4\tSouple 3G1,5\tH07-3"}));
}

TEST_F(CableBook, ARefusalOrANoKeepsTheEarlierBooksTheirFoliosAndTheUndoList)
{
    open(twoEndedCables(2, 6));
    // Both openings of the dialog need the same choices: columns 10 to 14, with the book on a new
    // folio.
    const auto fewColumns = [](Ui& ui) {
        for (int column = 15; column <= 19; ++column)
            ui.check(QString("CB%1").arg(column), false);
        ui.click("RB510").click("RB110");
    };
    // Makes the earlier book that each refusal below has to leave in place.
    expectDialog("Dlg175", [&](Ui& ui) {
        fewColumns(ui);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::CableBookFromDefinitions);
    ASSERT_EQ(bookTables(), 1);
    const QString saved = savedText();
    const QString undo = window().history().undoCaption();

    expectDialog("Dlg175", [&](Ui& ui) {
        EXPECT_EQ(ui.text("LabNbTab"), "Nombre: 1");
        fewColumns(ui);
        // The replacing choice is made now but comes into play later: the title with a middle dot
        // is refused before any question about folios is asked.
        ui.click("RBTab3").type("T10", "Rep·ère");
        expectMessage("caractère");
        EXPECT_FALSE(ui.ok());
        ui.type("T10", "Repère");
        // Leaving the definitions out of a book made from definitions brings a question; No goes
        // back to the dialog and the text stays in the journal.
        ui.check("CBIn1", false);
        expectMessage("Les câbles ( Définition ) ne sont pas inclus", Answer::No);
        EXPECT_FALSE(ui.ok());
        EXPECT_TRUE(journalTexts().join('\n').contains(
            "Les câbles ( Définition ) ne sont pas inclus, ce qui\nest illogique"));
        ui.check("CBIn1");
        expectMessage("Le folio visible sert de référence, pourtant il va disparaitre",
                      Answer::Yes);
        // This No comes after a Yes, and the earlier folio must still be there.
        expectMessage("Les folios suivants vont être supprimés", Answer::No);
        EXPECT_FALSE(ui.ok());
        // From here on duplicates stop the generation. Both folio questions are answered Yes, so
        // what keeps the earlier book is the duplicates alone: W1, W2 and W3 each have two
        // definitions, and the cores are not merged.
        ui.check("CB100_8");
        expectMessage("Le folio visible sert de référence, pourtant il va disparaitre",
                      Answer::Yes);
        expectMessage("Les folios suivants vont être supprimés", Answer::Yes);
        // Counts from here to the check below, which covers both OK and the "Vérifier" button.
        const ErrorBoxes errors;
        expectMessage("Présence de doublons de repère.\rNombre de doublons de repère: 3");
        EXPECT_FALSE(ui.ok());
        // "Vérifier" stops as quietly, without its grid.
        expectMessage("Nombre de doublons de repère: 3");
        ui.click("BitBtn5");
        EXPECT_EQ(errors.count(), 0);
        EXPECT_TRUE(journalTexts().join('\n').contains("Nombre de doublons de repère: 3"));
        ui.cancel();
    });
    run(Cmd::CableBookFromDefinitions);
    // The saved text covers the earlier book and its folio; the caption shows that no step was
    // added to the undo list.
    EXPECT_EQ(savedText(), saved);
    EXPECT_EQ(window().history().undoCaption(), undo);
}

TEST_F(CableBook, ASettingsFileBringsBackItsChoices)
{
    open(twoEndedCables(2, 6));
    const QString file = test::scratchPath("carnet.zvdd");
    {
        // This first dialog is gone before the second is made, so the choices can reach the second
        // one through the file.
        TDlg175 dialog(window(), OptionsCourantes.DefCable.Nom);
        Ui ui(dialog);
        ui.choose("CBo11", "Type de câble").check("CB100_7a").check("CbIn2").type("EdIn2", "X");
        dialog.SauverReglage(file);
        ui.cancel();
    }
    TDlg175 dialog(window(), OptionsCourantes.DefCable.Nom);
    Ui ui(dialog);
    // Changes the same three choices to other values, so that finding the first ones again proves
    // the file was read.
    ui.choose("CBo11", "Position").check("CB100_7a", false).type("EdIn2", "Y");
    dialog.OuvrirReglage(file);
    EXPECT_EQ(ui.text("CBo11"), "Type de câble");
    EXPECT_TRUE(ui.isChecked("CB100_7a"));
    EXPECT_EQ(ui.text("EdIn2"), "X");
    ui.cancel();
}

TEST_F(CableBook, CancelLeavesTheCableBaseSettingsAloneAndApplyWritesThem)
{
    open(twoEndedCables(2, 6));
    // Read first, because the edits below are the opposite of these values and the checks compare
    // with them.
    const bool used = window().options().UseTrabel;
    const TOptionZVCCable settings = LireOptionZVCCable();
    const auto edit = [&](Ui& ui) {
        // Reminded once of what is not applied yet.
        expectMessage("il est recommandé d'appliquer");
        ui.check("CBZVC", !used);
        ui.check("CBZVC1", !settings.BasePermanente.Active);
        ui.type("EditColN", "BRINS");
    };
    expectDialog("Dlg175", [&](Ui& ui) {
        // The edits are made and then dropped. The second opening must find the old settings, or
        // the same edits would switch them the wrong way.
        edit(ui);
        ui.cancel();
    });
    run(Cmd::CableBookFromDefinitions);
    EXPECT_EQ(window().options().UseTrabel, used);
    EXPECT_TRUE(LireOptionZVCCable() == settings);

    expectDialog("Dlg175", [&](Ui& ui) {
        edit(ui);
        // Applying writes the settings at once, so the Cancel that follows does not take them
        // back.
        ui.click("BtnAppliquerZVB").cancel();
    });
    run(Cmd::CableBookFromDefinitions);
    EXPECT_EQ(window().options().UseTrabel, !used);
    EXPECT_EQ(LireOptionZVCCable().NomColonne.Notation, "BRINS");
    EXPECT_EQ(LireOptionZVCCable().BasePermanente.Active, !settings.BasePermanente.Active);
}

TEST_F(CableBook, AnUnreachableCableBaseIsRefusedWithItsPasswordMasked)
{
    open(twoEndedCables(2, 6));
    const QString secret = "s3cret-cables";
    const QString saved = savedText();
    expectDialog("Dlg175", [&](Ui& ui) {
        expectMessage("il est recommandé d'appliquer");
        ui.check("CBZVC");
        expectDialog("DlgConnexionBase", [&](Ui& base) {
            base.click("RBServeur").type("EditPilote", "SQLite3");
            // A path in a folder that does not exist: the connection dialog accepts it, and the
            // failure comes when the book is generated.
            base.type("EditBase", test::scratchPath("absent/cables.sqlite"));
            base.type("EditMotDePasse", secret);
            EXPECT_TRUE(base.ok());
        });
        ui.click("BtnConfig");
        EXPECT_TRUE(ui.text("Memo1").contains("PWD=********"));
        EXPECT_FALSE(ui.text("Memo1").contains(secret));
        ui.gallery("cable_book_base");
        // Ticking the base box is the one change made, so OK asks what to do. No goes on to
        // generate, which is where the connection is tried.
        expectMessage("Seule la configuration de l'onglet Trabel", Answer::No);
        expectMessage("Connection à la base de données impossible");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::CableBookFromDefinitions);
    // Read after the command, so that it includes what the failed connection wrote. The mask must
    // be there and the password must not.
    const QString journalText = journal().lines().join('\n');
    EXPECT_TRUE(journalText.contains("PWD=********"));
    EXPECT_FALSE(journalText.contains(secret));
    EXPECT_EQ(savedText(), saved);
    EXPECT_FALSE(window().history().canUndo());
}

namespace {

/// One table, "CABLE", whose cables' label is their code in capitals.
class OneTableCableBase : public CableLookup {
public:
    QString NomTableCable() const override { return "CABLE"; }
    QString notationColumn() const override { return "NOTATION"; }
    bool UseMemeBaseZVB() const override { return false; }
    bool hasClass(const QString& table) const override { return table == "CABLE"; }
    // The column number is ignored: whichever is asked for, the answer is the label.
    std::optional<QString> value(const QString& table, const QString& code, int) const override
    {
        return namedValue(table, code, "LIBELLE");
    }
    bool hasColumn(const QString& table, const QString& column) const override
    {
        return hasClass(table) && column == "LIBELLE";
    }
    std::optional<QString> namedValue(const QString& table, const QString& code,
                                      const QString& column) const override
    {
        // The check of the column includes that of the table, so an unknown table, an unknown
        // column and the code "absent" all give an empty result.
        if (!hasColumn(table, column) || code == "absent")
            return std::nullopt;
        return code.toUpper();
    }
};

TDefCable definition(const QString& designator, int folio, int x, const QString& notation,
                     const QString& field = {})
{
    TDefCable cable(folio);
    // The cables are vertical and start at the same height, so on one folio `x` alone decides
    // which comes first.
    cable.A1 = {x, 4000};
    cable.A2 = {x, 6000};
    cable.Repere.Text = designator;
    cable.Brin.Notation = notation;
    cable.Champ[1].Text = field;
    return cable;
}

// Makes a book without a dialog and gives its rows as lines, cells parted by blanks. An empty
// designator therefore shows as a line that starts with a blank.
QStringList bookOf(const TSchema& schematic, CableBookSettings settings,
                   const CableLookup* base = nullptr)
{
    // The tests choose cables by other means, so the scope is set to the whole document here,
    // whatever the caller passed.
    settings.filter.folios = TSetFolio::all(schematic.folioCount());
    // A test that names no columns gets the designator and the cores.
    if (settings.columns.columns.empty()) {
        settings.columns.columns = {{.content = cable_content::designator},
                                    {.content = cable_content::notation}};
    }
    TTabStringZV report;
    beginJournalReport(schematic.FileName, "Carnet");
    CarnetCablesDefinition(schematic, settings, {}, base, report);
    QStringList rows;
    // Stops at the number of columns in use, so the spare cells add no blanks at the end.
    for (const TLigne& row : report.Ligne)
        rows << QStringList(row.Cell.begin(), row.Cell.begin() + report.NbColonne).join(' ');
    return rows;
}

} // namespace

TEST_F(CableBook, MergesCountsFiltersAndSortsTheDefinitions)
{
    // "w3" differs from "W3" by letter case alone. Sorting puts it among them, but merging keeps
    // it apart and the "W" filter drops it. The two W3 stand on folios 1 and 0 in the list, so
    // their merged cores read "3-4-1-2".
    TSchema schematic = Sketch(3);
    for (TDefCable cable : {definition("W3", 1, 2000, "1-2", "A"), definition("W10", 0, 4000, "1"),
                            definition("W3", 0, 6000, "3-4", "a"), definition("w3", 2, 2000, "5"),
                            definition("W2", 2, 4000, "1-2", "B"), definition("", 2, 6000, "9"),
                            definition("X1", 1, 4000, "7")})
        schematic.ListDCa.push_back(std::move(cable));

    // Sorted by designator in natural order, letter case ignored.
    EXPECT_EQ(bookOf(schematic, {}),
              QStringList({" 9", "W2 1-2", "W3 1-2", "W3 3-4", "w3 5", "W10 1", "X1 7"}));
    // The cores of one designator, exactly as written, merge in folio order.
    EXPECT_EQ(bookOf(schematic, {.mergeCores = true}),
              QStringList({" 9", "W2 1-2", "W3 3-4-1-2", "w3 5", "W10 1", "X1 7"}));
    // "W" keeps the designators that start with it; "W1" keeps none; an empty one never passes.
    EXPECT_EQ(bookOf(schematic, {.filter = {.designatorStart = "W"}}),
              QStringList({"W2 1-2", "W3 1-2", "W3 3-4", "W10 1"}));
    EXPECT_TRUE(bookOf(schematic, {.filter = {.designatorStart = "W1"}}).isEmpty());

    // Counted by field 1, letter case ignored: the row is that of each key's first definition,
    // sorted by its designator.
    CableBookSettings counted;
    // "A" and "a" of the two W3 make 2, "B" of W2 makes 1, and the four definitions without a
    // field make the last row. That row comes last because its first definition is W10, which
    // sorts after W2 and W3.
    counted.columns.columns = {{.content = cable_content::firstField}};
    counted.columns.quantity = ReportColumn{.content = 0};
    EXPECT_EQ(bookOf(schematic, counted), QStringList({"B 1", "A 2", " 4"}));

    // "Stopper" lists the three definitions of W3, and no row.
    CableBookSettings stopped{.duplicates = {.stop = true}};
    // No row is made, and the journal counts designators and not definitions: W3 is one duplicate.
    EXPECT_TRUE(bookOf(schematic, stopped).isEmpty());
    EXPECT_TRUE(journalTexts().join('\n').contains("Nombre de doublons de repère: 1"));
}

TEST_F(CableBook, DuplicatesAreCheckedInListOrderAndMergedInDrawingOrder)
{
    TSchema schematic = Sketch(3);
    // On the first folio the first K2 and the second K1 stand at the same place: the list decides.
    for (TDefCable cable : {definition("K1", 1, 2000, "1"), definition("K2", 0, 4000, "2"),
                            definition("K1", 0, 4000, "3"), definition("K2", 2, 1000, "4"),
                            definition("K3", 0, 1000, "5")})
        schematic.ListDCa.push_back(std::move(cable));

    // K1 is first in the list on folio 1, but its other definition is on folio 0 and so comes
    // first when merged: "3-1". K3 has one definition and passes through as it is.
    EXPECT_EQ(bookOf(schematic, {.mergeCores = true, .duplicates = {.warn = true}}),
              QStringList({"K1 3-1", "K2 2-4", "K3 5"}));
    const QStringList lines = journalTexts();
    // Gives the place of a line in the journal from a given start, or -1 if there is none. A
    // missing line makes the comparisons below fail, as -1 is less than any place.
    const auto at = [&lines](const QString& text, qsizetype from = 0) {
        return lines.indexOf(text, from);
    };
    const qsizetype checked = at("K1: Câbles ( Définition ) de même repère ( 2 )");
    const qsizetype merged = at("Câble K2");
    ASSERT_NE(checked, -1);
    ASSERT_NE(merged, -1);
    // The check names K1 before K2, as the list does.
    EXPECT_LT(checked, at("K2: Câbles ( Définition ) de même repère ( 2 )"));
    // The merging names K2 first: at the place it shares with a K1 on the first folio, K2 comes
    // earlier in the list. The search starts at K2's line, so an earlier mention of K1 cannot
    // satisfy it.
    EXPECT_LT(merged, at("Câble K1", merged));
    // A designator with one definition has nothing to merge, so it gets no entry.
    EXPECT_EQ(at("Câble K3"), -1);
    EXPECT_TRUE(lines.contains("Nb de câbles ( définition ) après fusion: 3"));
}

TEST_F(CableBook, EachDuplicateIsJournalledOnceInEachSectionWithItsOwnPlace)
{
    TSchema schematic = Sketch(3);
    // Three definitions of K2 and two of K1; three stand at the same place on the first folio.
    for (TDefCable cable : {definition("K1", 1, 2000, "1"), definition("K2", 0, 4000, "2"),
                            definition("K1", 0, 4000, "3"), definition("K2", 2, 1000, "4"),
                            definition("K3", 0, 1000, "5"), definition("K2", 0, 4000, "")})
        schematic.ListDCa.push_back(std::move(cable));
    const TSetAffPosition parts{rFo, rVe, rHo, rPa};
    // Expected lines are built with the same position function as the program uses, so the test
    // fixes their order and number and not the wording of a position. Blanks are reduced as they
    // are in the lines compared.
    const auto checked = [&](int folio, int x, const QString& info) {
        return (PositionPoint(schematic, {x, 4000}, folio, 1) + ": " + info).simplified();
    };
    // In the merging section the folio is written ahead of the position, and the position is made
    // of the parts chosen in the settings.
    const auto merged = [&](int folio, int x, const QString& info) {
        return (" -  " + TexteFolio(schematic, folio, TCodeFormatFolio::f_2p) + " " +
                PositionPoint(schematic, {x, 4000}, folio, 2, parts) + ": " + info)
            .simplified();
    };

    EXPECT_EQ(
        bookOf(schematic, {.position = parts, .mergeCores = true, .duplicates = {.warn = true}}),
        QStringList({"K1 3-1", "K2 2-4", "K3 5"}));
    // The page shows runs of blanks as one.
    QStringList found;
    // Keeps the headings of both sections and the lines that give a definition's place, and drops
    // the rest of the journal.
    for (const QString& line : journalTexts()) {
        const QString shown = line.simplified();
        if (shown.startsWith('K') || shown.startsWith("Câble K") || shown.startsWith("- ") ||
            shown.contains(": K"))
            found << shown;
    }
    // The check lists the designators and their definitions in the list's order; the merging,
    // in drawing order, the list's order among equals.
    EXPECT_EQ(
        found,
        QStringList({"K1: Câbles ( Définition ) de même repère ( 2 )", checked(1, 2000, "K1 ( 1 )"),
                     checked(0, 4000, "K1 ( 3 )"), "K2: Câbles ( Définition ) de même repère ( 3 )",
                     checked(0, 4000, "K2 ( 2 )"), checked(2, 1000, "K2 ( 4 )"),
                     checked(0, 4000, "K2 (  )"), "Câble K2", merged(0, 4000, "K2 ( 2 )"),
                     merged(0, 4000, "K2 (  )"), merged(2, 1000, "K2 ( 4 )"), "Câble K1",
                     merged(0, 4000, "K1 ( 3 )"), merged(1, 2000, "K1 ( 1 )")}));
    // One such line for each definition of a designator that is merged: three for K2 and two for
    // K1.
    EXPECT_EQ(journalTexts().filter("Pour vérifier les doublons de brin").size(), 5);
}

TEST_F(CableBook, WithTheBaseEachProductReferenceIsARowOfItsOwn)
{
    TSchema schematic = Sketch(1);
    TDefCable cable = definition("W1", 0, 2000, "1-2");
    // One reference that the base knows, one with a known class but an unknown code, and one with
    // an unknown class. Each makes a row, the last two with an error in place of the label.
    cable.LPd = {{"CABLE", "h07"}, {"CABLE", "absent"}, {"AUTRE", "x"}};
    schematic.ListDCa.push_back(cable);
    // A cable without any reference still has its row, with an empty class and code; the empty
    // class is not in the base either.
    schematic.ListDCa.push_back(definition("W2", 0, 4000, "1"));
    const OneTableCableBase base;
    // The base is marked as used and separate from the products, and its one column is named so
    // that the settings can refer to it as the first.
    CableBookSettings settings{
        .base = {.used = true, .sameAsProducts = false, .cableColumns = {"LIBELLE"}}};
    settings.columns.columns = {{.content = cable_content::designator},
                                {.content = cable_content::productClass},
                                {.content = cable_content::productCode},
                                {.content = cable_content::firstBaseColumn}};
    EXPECT_EQ(bookOf(schematic, settings, &base),
              QStringList({"W1 CABLE h07 H07", "W1 CABLE absent Erreur(Code)",
                           "W1 AUTRE x Erreur(Classe)", "W2   Erreur(Classe)"}));
    // The unknown code is reported in the journal as well as in the cell.
    EXPECT_TRUE(journalTexts().join('\n').contains("Code non valide: absent"));
}

class CableSymbolBook : public ZarvelTest {
protected:
    /// Cable symbols P4 on folios 3, 1 and 2, and P5 on folio 1.
    static TSchema cableSymbols()
    {
        TSchema schematic = Sketch(4);
        // Folio numbers count from 0 here. P4 is put on the third folio before the first and
        // second, so that list order and folio order differ.
        for (const auto& [name, folio] :
             std::vector<std::pair<QString, int>>{{"P4", 2}, {"P4", 0}, {"P5", 0}, {"P4", 1}}) {
            TSymbole symbol = sampleDevice(name, {2000, 4000}, {6000, 4000}, folio);
            // Marks the device as a cable symbol; otherwise it would be an ordinary one and not
            // belong in this book.
            symbol.Divers.Special = TSpecialQH::sCable;
            symbol.RefConstr.Nom = "Nexal";
            schematic.ListS.push_back(std::move(symbol));
        }
        return schematic;
    }

    int bookTables() { return schema().ListTab.Nombre(TNatureObjet::noZV_CarnetCableSym); }
};

TEST_F(CableSymbolBook, DuplicateNamesWithStopPlaceNoTableAndChangeNothing)
{
    open(cableSymbols());
    const QString saved = savedText();
    expectDialog("Dlg152", [&](Ui& ui) {
        // Columns 10 and 11 remain for the book.
        for (int column = 12; column <= 19; ++column)
            ui.check(QString("CB%1").arg(column), false);
        // CB100_8 makes duplicates stop the generation. P4 stands three times but is one name, so
        // the message counts 1.
        ui.click("RB510").click("RB110").check("CB100_8");
        ui.gallery("cable_book_symbols");
        const ErrorBoxes errors;
        expectMessage("Présence de doublons.\rNombre de doublons: 1");
        EXPECT_FALSE(ui.ok());
        // A known text on the clipboard shows that the stopped copy did not write to it.
        QApplication::clipboard()->setText("avant");
        expectMessage("Présence de doublons.\rNombre de doublons: 1");
        ui.click("BitBtn1");
        EXPECT_EQ(QApplication::clipboard()->text(), "avant");
        EXPECT_EQ(errors.count(), 0);
        ui.cancel();
    });
    run(Cmd::CableBookFromSymbols);
    EXPECT_EQ(savedText(), saved);
    EXPECT_FALSE(window().history().canUndo());
    EXPECT_EQ(bookTables(), 0);

    // Warned only, the book is made, the three P4 listed in folio order.
    expectDialog("Dlg152", [&](Ui& ui) {
        // Switches from stopping to warning: the same duplicates are journalled, and the book is
        // made.
        ui.click("RB510").click("RB110").check("CB100_8", false).check("CB100_7");
        for (int column = 12; column <= 19; ++column)
            ui.check(QString("CB%1").arg(column), false);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::CableBookFromSymbols);
    EXPECT_EQ(bookTables(), 1);
    const QStringList lines = journalTexts();
    const auto heading = std::ranges::find_if(lines, [](const QString& line) {
        return line.contains("P4: Symboles câbles de même nom: 3");
    });
    // The lines after the heading are read through this iterator, so the test cannot go on without
    // it.
    ASSERT_NE(heading, lines.end());
    // The three lines after the heading start with the folio numbers 01, 02 and 03, although the
    // list holds the symbols in the order 03, 01, 02.
    EXPECT_TRUE(heading[1].startsWith("01") && heading[2].startsWith("02") &&
                heading[3].startsWith("03"))
        << heading[1].toStdString();
    EXPECT_TRUE(lines.join('\n').contains("Nombre de doublons: 1"));
    // The book and its folio are taken back by a single undo.
    window().history().undo();
    EXPECT_EQ(savedText(), saved);
}

} // namespace quimbel::zarvel
