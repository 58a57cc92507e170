/*
 * Drives the product database window with real clicks and typed text, then checks the result in
 * the SQLite file, the settings, the journal or an exported workbook. Each test first writes the
 * settings that lead to its base, because the window finds its base through them. Dialogs,
 * messages and file choosers are modal, so their handlers are registered before the click that
 * opens them, in the order in which they will appear. Where products or tables are prepared
 * beforehand, that connection is closed before the window opens.
 */
#include "core/editor/library/symbol_gallery.h"
#include "core/editor/products/database_options.h"
#include "core/editor/products/new_product_base.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/database/database.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/widgets/controls/page_control.h"
#include "product_database/base/class_tables.h"
#include "product_database/base/product_edits.h"
#include "product_database/grid/table_model.h"
#include "product_database/window/database_window.h"
#include "support/foundation/test_environment.h"
#include "support/widgets/modals.h"
#include "support/widgets/ui.h"

#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace quimbel::dusquel {

namespace {

using namespace test;

// Asks the sqlite3 program, so the answer comes from what has been committed to the file and not
// from the window's own connection or its grid.
QString shell(const QString& path, const QString& statement)
{
    QProcess sqlite;
    sqlite.start("sqlite3", {path, statement});
    sqlite.waitForFinished();
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

/// A new product base, which the program's settings then lead to.
QString connectedBase(const QString& name)
{
    const QString path = scratchPath(name);
    QFile::remove(path);
    TOptionZVBProduit options;
    QString error;
    EXPECT_TRUE(CreerBaseAccess(path, error, options)) << error.toStdString();
    // Must come before the window is made. When two bases are made in a row, the settings lead to
    // the last one.
    EcrireOptionZVBProduit(options);
    return path;
}

// Clicks the middle of the title, away from the edges where a drag would resize the column. The
// position follows the logical column, even after columns have been moved or scrolled.
void clickTitle(QTableView& grid, int column)
{
    QHeaderView& header = *grid.horizontalHeader();
    const QPoint at(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                    header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at);
}

// Reads the row through the grid's model, so it follows the current sort order. The column must
// exist in the table, as its index is used without a check.
QString cell(const TChild& window, int row, const char* column)
{
    const auto& grid = *window.findChild<QTableView*>("SMDBGridProduit");
    const auto& model = dynamic_cast<const TableModel&>(*grid.model());
    return model.rowAt(row).value(*model.table().columnIndex(QString(column))).toString();
}

} // namespace

TEST(Dusquel, AddsSortsEditsAndDeletesProductsWithRealClicks)
{
    const QString path = connectedBase("fenetre.sqlite");
    {
        // The inner block closes this connection before the window opens its own.
        const auto base = openDatabase(fileConnectionString(path));
        TProduit first;
        first.Init("dd/mm/yyyy");
        first.Code = "KA0";
        first.Description = "Relais zéro";
        AjouterProduit(*base, "RELAIS", first);
    }
    TChild window;
    Ui ui(window);
    window.show();
    ui.choose("LBLClasse", "RELAIS");
    EXPECT_EQ(ui.text("BtnNewProduit"), "Nouveau produit");
    EXPECT_TRUE(ui.isEnabled("BtnNewProduit"));

    expectDialog("Dlg02", [](Ui& dialog) {
        // The price is typed with a comma; the query after the click shows that it is stored as
        // the real 12.5 and not as text.
        dialog.type("Edit0", "KA1").type("Edit1", "Relais 24 V").type("SN9", "12,5");
        dialog.gallery("dusquel_product_dialog");
        EXPECT_TRUE(dialog.ok());
    });
    ui.click("BtnNewProduit");
    EXPECT_EQ(shell(path, "SELECT CODE, typeof(PRIXHT), PRIXHT FROM RELAIS WHERE CODE='KA1'"),
              "KA1|real|12.5");

    // The next new product of the class starts from the last one.
    expectDialog("Dlg02", [](Ui& dialog) {
        EXPECT_EQ(dialog.text("Edit1"), "Relais 24 V");
        // The descriptions already used in the class are offered as completions while typing.
        const auto* offered = dialog.get<QLineEdit>("Edit1").completer();
        ASSERT_TRUE(offered);
        EXPECT_EQ(offered->model()->index(0, 0).data().toString(), "Relais 24 V");
        dialog.cancel();
    });
    ui.click("BtnNewProduit");

    auto& grid = ui.get<QTableView>("SMDBGridProduit");
    clickTitle(grid, 0);
    EXPECT_EQ(cell(window, 0, "CODE"), "KA1"); // The first click sorts descending.
    clickTitle(grid, 0);
    EXPECT_EQ(cell(window, 0, "CODE"), "KA0");

    // In ascending order row 0 is KA0 and row 1 is KA1, so the edit and both deletions below aim
    // at KA1.
    ui.clickCell("SMDBGridProduit", 1);
    expectDialog("Dlg02", [](Ui& dialog) {
        dialog.type("SN9", "13,25");
        EXPECT_TRUE(dialog.ok());
    });
    ui.click("BtnEditProduit");
    EXPECT_EQ(shell(path, "SELECT typeof(PRIXHT), PRIXHT FROM RELAIS WHERE CODE='KA1'"),
              "real|13.25");

    ui.clickCell("SMDBGridProduit", 1);
    expectMessage("Supprimer définitivement le produit suivant: ", Answer::No);
    ui.click("BtnDelProduit");
    // Answering No keeps both products.
    EXPECT_EQ(shell(path, "SELECT count(*) FROM RELAIS"), "2");
    // The row is selected again, so the second attempt does not depend on what the refused one
    // left selected.
    ui.clickCell("SMDBGridProduit", 1);
    expectMessage("( Suppression définitive et non réversible )", Answer::Yes);
    ui.click("BtnDelProduit");
    EXPECT_EQ(shell(path, "SELECT CODE FROM RELAIS"), "KA0");
    ui.gallery("dusquel");
}

TEST(Dusquel, TheCabinetViewOfAProductIsChosenInTheSymbolSearch)
{
    connectedBase("vue_armoire.sqlite");
    // The symbol search looks through the first library.
    const TOptionDossier before = OptionDossier;
    const QString library = scratchPath("bibliotheque/");
    QDir().mkpath(library + "Contacts");
    // The canonical path resolves links first; otherwise the step up with ".." could start from
    // the wrong folder.
    const QString shipped = QFileInfo(sourcePath({})).canonicalFilePath() +
                            "/../data/documents/sym_electrotech/Contacts NO NF/contact no.xsy";
    ASSERT_TRUE(QFile::copy(shipped, library + "Contacts/contact no.xsy"));
    OptionDossier.ZV_RepSym1 = library;
    TChild window;
    Ui ui(window);
    window.show();
    ui.choose("LBLClasse", "RELAIS");
    expectDialog("Dlg02", [](Ui& dialog) {
        QString chosen;
        // Registered inside the product dialog's handler, because the symbol search opens on top
        // of that dialog while it is still running.
        expectDialog("Dlg148", [&](Ui& search) {
            search.type("EditC", "contact").click("BitBtnC1");
            const auto& gallery = search.get<SymbolGallery>("Galerie");
            // A failed assertion here leaves only this handler. The name then stays empty and the
            // comparison after the click reports it.
            ASSERT_FALSE(gallery.paths().isEmpty());
            // Drops the folder and the .xsy ending, which gives the form that the product's field
            // receives: "contact no".
            chosen = QFileInfo(gallery.paths().front()).completeBaseName();
            QTest::mouseClick(gallery.viewport(), Qt::LeftButton, {}, gallery.cellRect(0).center());
        });
        dialog.click("BitBtn6");
        EXPECT_EQ(chosen, "contact no");
        EXPECT_EQ(dialog.text("Edit15"), chosen);

        // Given up, the search leaves the field as it was.
        expectDialog("Dlg148", [](Ui& search) { search.cancel(); });
        dialog.click("BitBtn6");
        EXPECT_EQ(dialog.text("Edit15"), chosen);
        dialog.cancel();
    });
    ui.click("BtnNewProduit");
    OptionDossier = before;
}

TEST(Dusquel, KeepsTheColumnsAsTheUserLeftThemUntilTheyAreReset)
{
    connectedBase("colonnes.sqlite");
    {
        // The first window is closed and destroyed in this block, so the second can only know the
        // columns from what was saved.
        TChild window;
        Ui ui(window);
        window.show();
        ui.choose("LBLClasse", "RELAIS");
        auto& header = *ui.get<QTableView>("SMDBGridProduit").horizontalHeader();
        // moveSection counts positions on screen, hence the visualIndex call, while resizeSection
        // on the next line takes the logical column.
        header.moveSection(header.visualIndex(2), 0); // FABRICANT first.
        header.resizeSection(2, 123);
        window.close();
    }
    TChild window;
    Ui ui(window);
    window.show();
    ui.choose("LBLClasse", "RELAIS");
    auto& header = *ui.get<QTableView>("SMDBGridProduit").horizontalHeader();
    // The leftmost place still holds logical column 2, as the first window left it.
    EXPECT_EQ(header.logicalIndex(0), 2);
    EXPECT_EQ(header.sectionSize(2), 123);
    ui.click("BtnCol");
    EXPECT_EQ(header.logicalIndex(0), 0);
    // The reset returns to the width in the column's own definition, and not to the one the window
    // was opened with.
    EXPECT_EQ(header.sectionSize(2), productColumn(2).Largeur);
}

TEST(Dusquel, NewClassRefusesUnsafeNamesAndListsTheNewOne)
{
    const QString path = connectedBase("classe.sqlite");
    TChild window;
    Ui ui(window);
    window.show();
    expectDialog("Dlg01", [](Ui& dialog) {
        // With this box ticked, "bornes_vis" is stored as BORNES_VIS.
        dialog.check("CBMaj", true);
        for (const auto& [name, refusal] :
             {std::pair{"A-B", "Ce nom contient des caractères interdits."},
              std::pair{"[X]", "L'utilisation des crochets ( [,] ) est interdite,"}}) {
            dialog.type("Edit1", name).type("Edit2", "Essai");
            // The refusal leaves the dialog open, so the next name can be typed into the same one.
            // The message must be expected before ok() is called, since that call brings it up.
            expectMessage(refusal);
            EXPECT_FALSE(dialog.ok());
        }
        dialog.type("Edit1", "bornes_vis").type("Edit2", "Bornes à vis");
        dialog.gallery("dusquel_class_dialog");
        EXPECT_TRUE(dialog.ok());
    });
    ui.click("BtnNewClasse");
    EXPECT_TRUE(ui.items("LBLClasse").contains("BORNES_VIS"));
    EXPECT_EQ(shell(path, "SELECT DESCRIPTION FROM ZV_TABLECLASSE WHERE NOM='BORNES_VIS'"),
              "Bornes à vis");
    EXPECT_EQ(shell(path, "SELECT count(*) FROM pragma_table_info('BORNES_VIS')"), "16");

    // Row 8 is the ninth class of the grid; the query below confirms that it is the new
    // BORNES_VIS.
    ui.clickCell("SMDBGridClasse", 8).type("DBClaEdit2", "Bornes à ressort");
    ui.click("BtnValiderClasse");
    EXPECT_EQ(shell(path, "SELECT DESCRIPTION FROM ZV_TABLECLASSE WHERE NOM='BORNES_VIS'"),
              "Bornes à ressort");
}

TEST(Dusquel, SearchesAHundredClassesLocatesAProductAndExportsTheResults)
{
    const QString path = connectedBase("recherche.sqlite");
    {
        const auto base = openDatabase(fileConnectionString(path));
        constexpr int classCount = 100;
        constexpr int productCount = 1000;
        // One transaction for 100 classes of 1000 products; committing the 100000 rows one by one
        // would take far too long.
        base->beginTransaction();
        for (int index = 0; index < classCount; ++index) {
            const QString name = "CLASSE_" + QString::number(index);
            CreerClasse(*base, "ZV_TABLECLASSE", name, name);
            for (int row = 0; row < productCount; ++row) {
                TProduit product;
                product.Code = QString("P%1_%2").arg(index).arg(row);
                // Row 777 matches only in the classes 3, 13, 23 and so on up to 93, which makes
                // exactly ten results.
                product.Description = row == 777 && index % 10 == 3 ? "Relais aiguille" : "Borne";
                base->insert(name, product.SQL_valeur());
            }
        }
        base->commit();
    }
    TChild window;
    Ui ui(window);
    window.show();
    EXPECT_FALSE(ui.isShown("PB"));
    // The bar runs over the classes, then over the results as they are listed.
    std::vector<std::pair<int, int>> steps;
    auto& bar = ui.get<QProgressBar>("PB");
    QObject::connect(&bar, &QProgressBar::valueChanged, [&](int value) {
        // Only steps that a user could see are kept, so a bar that moves while hidden would leave
        // the list empty.
        if (bar.isVisible() && ui.isShown("LabelPB0"))
            steps.emplace_back(value, bar.maximum());
    });
    ui.type("EditRech", "aiguille").click("BitRech");
    EXPECT_EQ(ui.text("LabelPB1"), "Nombre d'occurrences: 10");
    EXPECT_FALSE(ui.isShown("PB"));
    EXPECT_FALSE(ui.isShown("LabelPB0"));
    ASSERT_FALSE(steps.empty());
    // The list also holds the classes that the new base came with, so their number is read from
    // the window instead of being taken as 100.
    const int classes = window.findChild<QListWidget*>("LBLClasse")->count();
    EXPECT_GE(classes, 100);
    // The first run reaches its end at the number of classes; the last step recorded belongs to
    // the second run, over the ten results.
    EXPECT_TRUE(std::ranges::find(steps, std::pair(classes, classes)) != steps.end());
    EXPECT_EQ(steps.back(), std::pair(10, 10));
    ASSERT_TRUE(ui.isShown("BtnSel"));

    // Row 2 is the third result, after the classes 3 and 13, and so belongs to CLASSE_23.
    ui.clickCell("ST", 2).click("BtnSel");
    EXPECT_EQ(window.currentClass(), "CLASSE_23");
    const auto& grid = ui.get<QTableView>("SMDBGridProduit");
    EXPECT_EQ(cell(window, grid.currentIndex().row(), "CODE"), "P23_777");

    const QString book = scratchPath("recherche.xlsx");
    QFile::remove(book);
    expectChooser(book);
    ui.click("BtnXLS3");
    ASSERT_TRUE(QFile::exists(book));
    // Reads the workbook with openpyxl, a reader independent of the code that wrote it. Anything
    // on its error output fails the test.
    const QString read = QString::fromUtf8([&] {
        QProcess python;
        python.start("/usr/bin/python3", {"-c",
                                          "import openpyxl,sys\n"
                                          "s=openpyxl.load_workbook(sys.argv[1]).active\n"
                                          "print(s.max_row, s.cell(4,1).value, s.cell(4,2).value)",
                                          book});
        python.waitForFinished();
        EXPECT_EQ(python.readAllStandardError(), "");
        return python.readAllStandardOutput();
    }());
    // One title row and ten results make 11 rows. Sheet row 4 is then the third result, the same
    // product that was located above.
    EXPECT_EQ(read.trimmed(), "11 CLASSE_23 P23_777");
}

TEST(Dusquel, TransformsAnOldBaseAndMakesItTheActiveOne)
{
    connectedBase("active_avant.sqlite");
    const QString old = scratchPath("ancienne_fenetre.sqlite");
    QFile::remove(old);
    {
        const auto base = createDatabase(old);
        // Tables of an older form: four columns, two of them under other names, and the price kept
        // as text with a comma.
        for (const QString table : {"MOTEURS", "RELAIS"}) {
            base->createTable(table, {{"CODE", "VarChar(50)", true},
                                      {"LIBELLE", "VarChar(100)"},
                                      {"PRIXHT", "VarChar(20)"},
                                      {"DATE", "VarChar(20)"}});
            base->insert(table, {"M1", "Moteur 4 kW", "310,5", "03/04/2005"});
        }
    }
    TChild window;
    Ui ui(window);
    window.show();
    // Two confirmations and then the connection dialog, expected in the order in which the button
    // brings them up.
    expectMessage("Cette opération permet de transformer une base de donnée", Answer::Yes);
    expectMessage("Il est IMPORTANT de travailler sur une COPIE de cette base", Answer::Yes);
    expectDialog("DlgConnexionBase", [&](Ui& dialog) {
        dialog.click("RBSQLite").type("EditFichier", old);
        EXPECT_TRUE(dialog.ok());
    });
    ui.click("BtnConfOuvrir");
    // The settings now lead to the transformed file, so it also stays the active base at the next
    // start.
    EXPECT_EQ(NomFichierBase(LireOptionZVBProduit().ConnectionString), "ancienne_fenetre.sqlite");
    EXPECT_EQ(ui.items("LBLClasse"), QStringList({"MOTEURS", "RELAIS"}));
    // The contents follow the renaming: LIBELLE arrives in DESCRIPTION and DATE in DATE_SAISIE,
    // while the text "310,5" becomes the real 310.5.
    EXPECT_EQ(shell(old, "SELECT DESCRIPTION, typeof(PRIXHT), PRIXHT, DATE_SAISIE FROM MOTEURS"),
              "Moteur 4 kW|real|310.5|03/04/2005");
    EXPECT_EQ(shell(old, "SELECT count(*) FROM pragma_table_info('RELAIS')"), "16");
    EXPECT_TRUE(journal().page().contains("LIBELLE: Colonne renomm"));
}

TEST(Dusquel, UpdatesFromAServerBaseWithoutEverShowingItsPassword)
{
    const QString active = connectedBase("active_maj.sqlite");
    const QString source = connectedBase("source_maj.sqlite");
    {
        const auto base = openDatabase(fileConnectionString(source));
        CreerClasse(*base, "ZV_TABLECLASSE", "BORNES", "Bornes à vis");
        TProduit terminal;
        terminal.Init("dd/mm/yyyy");
        terminal.Code = "X1";
        terminal.Description = "Borne";
        AjouterProduit(*base, "BORNES", terminal);
    }
    TOptionZVBProduit options;
    // Making the source base last left the settings on it, so they are set back to the base to be
    // updated.
    options.ConnectionString = fileConnectionString(active);
    EcrireOptionZVBProduit(options);
    const QString secret = "m0t-de-passe";
    TChild window;
    Ui ui(window);
    window.show();
    // The same update runs twice: the first adds X1, the second finds it already there and adds
    // nothing.
    for (const char* added : {"Nouveaux produits : 1", "Nouveaux produits : 0"}) {
        expectMessage("Cette procédure permet de mettre à jour la base", Answer::Yes);
        expectMessage("OBLIGATOIREMENT avoir la même structure", Answer::Yes);
        expectDialog("DlgConnexionBase", [&](Ui& dialog) {
            // The server page is filled in with an SQLite driver and a file path, so this way of
            // connecting is tested without a server.
            dialog.click("RBServeur").type("EditPilote", "SQLite3").type("EditBase", source);
            dialog.type("EditMotDePasse", secret);
            EXPECT_TRUE(dialog.ok());
        });
        ui.click("BtnConfMAJ");
        // Takes in the whole journal so far, so the password is looked for in the lines of both
        // runs.
        const QString report = journal().lines().join('\n');
        EXPECT_TRUE(report.contains(added)) << report.toStdString();
        EXPECT_FALSE(report.contains(secret));
    }
    EXPECT_TRUE(journal().lines().join('\n').contains("Nouvelles tables: 0"));
    EXPECT_TRUE(ui.items("LBLClasse").contains("BORNES"));
    EXPECT_EQ(shell(active, "SELECT CODE FROM BORNES"), "X1");
    // The password must not reach the settings file either, which is searched as raw bytes.
    EXPECT_FALSE(readFile(CheminFichierIni(SettingsFile::Options)).contains(secret.toUtf8()));
}

TEST(Dusquel, CreatesANewSqliteBaseWithTheGenericClasses)
{
    // Another base is active at first, so the later check on the settings can tell that the new
    // one has taken its place.
    connectedBase("avant_creation.sqlite");
    const QString created = scratchPath("creee.sqlite");
    QFile::remove(created);
    TChild window;
    Ui ui(window);
    window.show();
    expectMessage("Cette opération va créer une nouvelle base vierge", Answer::Yes);
    expectMessage("Dans le cas contraire, TOUTES ses données seront EFFACEES.", Answer::Yes);
    // The file is chosen only after both warnings have been accepted.
    expectChooser(created);
    ui.click("BtnConfCreer");
    EXPECT_EQ(NomFichierBase(LireOptionZVBProduit().ConnectionString), "creee.sqlite");
    EXPECT_EQ(ui.items("LBLClasse").size(), 8);
    EXPECT_EQ(shell(created, "SELECT count(*) FROM pragma_table_info('SECTIONNEUR')"), "16");
}

TEST(Dusquel, TheAdvancedPageDeletesListedManufacturersAndFindsTheLongestDescription)
{
    const QString path = connectedBase("fabricants.sqlite");
    {
        const auto base = openDatabase(fileConnectionString(path));
        const std::array<std::array<const char*, 3>, 3> products{
            {{"KA1", "Brolt", "Relais"},
             {"KA2", "Veltrano", "Relais long"},
             {"KA3", "", "Sans marque"}}};
        for (const auto& [code, maker, description] : products) {
            TProduit product;
            product.Init("dd/mm/yyyy");
            product.Code = code;
            product.Fabricant = maker;
            product.Description = description;
            AjouterProduit(*base, "RELAIS", product);
        }
    }
    {
        // Without the beta flag the page with these tools stays hidden. This window is gone before
        // the second one opens.
        TChild ordinary;
        EXPECT_FALSE(ordinary.findChild<TJppPageControl*>("Jpp")->isPageVisible(4));
    }
    // A blank line names nobody: it must not delete the product without a manufacturer.
    QFile list(executableFolder() + "Liste_Fabricants.txt");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // "Brolt" is to be deleted, and the slash marks "Veltrano" as kept. The two lines between them
    // are blank, one empty and one made of spaces.
    list.write("Brolt\n\n   \n/Veltrano\n");
    list.close();
    TVersionLogiciel beta;
    beta.Beta = true;
    TChild window(beta);
    Ui ui(window);
    window.show();
    expectMessage("/Veltrano", Answer::Yes);
    ui.click("Button4");
    // Removed at once, since the file lies in the program's own folder, where later tests would
    // find it.
    list.remove();
    // Only KA1 is gone; KA3, which has no maker, is still there in spite of the blank lines.
    EXPECT_EQ(shell(path, "SELECT CODE FROM RELAIS ORDER BY CODE"), "KA2\nKA3");
    // "Relais long" and "Sans marque" both have 11 characters. On this tie the message must name
    // KA2.
    expectMessage("Description la plus longue: 11");
    ui.click("Button6");
    EXPECT_TRUE(lastMessage().contains("Table: RELAIS")) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains("KA2"));
    ui.gallery("dusquel_advanced");
}

TEST(Dusquel, AnAccessBaseIsBrowsedWithEditingDisabled)
{
    const QString sample = sourcePath("samples/node_modules/mdb/test/fruit.mdb");
    if (!QFile::exists(sample))
        GTEST_SKIP() << "the Access sample is not installed";
    TOptionZVBProduit options;
    options.ConnectionString = fileConnectionString(sample);
    EcrireOptionZVBProduit(options);
    // Expected before the window is made, because opening this base brings up the message without
    // any click.
    expectMessage("Ce fichier MDB semble ancien et ne comporte pas");
    TChild window;
    Ui ui(window);
    window.show();
    ASSERT_TRUE(window.base());
    EXPECT_FALSE(window.base()->writable());
    EXPECT_TRUE(ui.isShown("LabLectureSeule"));
    EXPECT_EQ(ui.text("LabLectureSeule"),
              "base Access en lecture seule : transformer en base SQLite");
    // Chosen by position, so the test does not depend on the table names in the sample.
    ui.choose("LBLClasse", 0);
    EXPECT_FALSE(ui.isEnabled("BtnNewProduit"));
    EXPECT_FALSE(ui.isEnabled("BtnEditProduit"));
    EXPECT_FALSE(ui.isEnabled("BtnDelProduit"));
    EXPECT_FALSE(ui.isEnabled("BtnNewClasse"));
    EXPECT_FALSE(ui.isEnabled("BtnConfMAJ"));
    // Export only reads the base, so it stays available while the buttons that would change it are
    // disabled.
    EXPECT_TRUE(ui.isEnabled("BtnXLS1"));
    EXPECT_GT(window.findChild<QTableView*>("SMDBGridProduit")->model()->rowCount(), 0);
    ui.gallery("dusquel_access");
}

} // namespace quimbel::dusquel
