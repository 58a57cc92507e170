/*
 * Drives the characteristics dialog and the product chooser it opens, then checks what reached the
 * symbol. A test opens a symbol, hands its script to characteristics(), and reads the symbol once
 * the dialog has closed. The dialog works on a copy: OK writes it back as one undo step, while
 * Cancel drops it. Tests that choose products call useTestBase() first, which builds a small
 * SQLite base and points the stored options at it. Restarts separate what is kept in the settings
 * from what lives in the running program.
 */
#include "core/editor/products/database_options.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/database/database.h"
#include "core/formats/database/sql_runner.h"
#include "core/formats/database/sql_statements.h"
#include "core/model/product/product_lookup.h"
#include "support/foundation/test_environment.h"
#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/ui.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTableView>

namespace quimbel::plenor {

using test::expectDialog;
using test::Ui;

// Adds to the shared fixture a product base on disk and a shortcut that runs the dialog with a
// script. Expected dialogs and messages are registered before the action that raises them.
class Characteristics : public PlenorTest {
protected:
    /// A base of one class, whose products hold a quote and a cabinet size.
    static void useTestBase()
    {
        // The old file goes first, because CREATE TABLE would fail on a table left there by an
        // earlier run.
        const QString file = test::scratchPath("produits.sqlite");
        QFile::remove(file);
        QStringList columns;
        // The RELAIS table takes its columns from productColumnNames, so it follows that list when
        // a column is added. The inserts below name their columns, and what they leave out is
        // NULL.
        for (const QStringView column : productColumnNames)
            columns << column.toString() + " TEXT";
        const std::unique_ptr<Database> base = createDatabase(file);
        // The doubled quote is SQL escaping, so the stored description reads "Relais d'essai". R1
        // has a size and R2 has none. A failing statement ends this function, not the calling
        // test, and the options below are then left unwritten.
        for (const QString& statement :
             {QString("CREATE TABLE ZV_TABLECLASSE (NOM TEXT, DESCRIPTION TEXT)"),
              QString("INSERT INTO ZV_TABLECLASSE VALUES ('RELAIS', 'Relais')"),
              "CREATE TABLE RELAIS (" + columns.join(", ") + ")",
              QString("INSERT INTO RELAIS (CODE, FABRICANT, DESCRIPTION, TAILLE) VALUES "
                      "('R1', 'Acme', 'Relais d''essai', '45x90')"),
              QString("INSERT INTO RELAIS (CODE, FABRICANT, DESCRIPTION) VALUES "
                      "('R2', 'Acme', 'Second relais')")})
            ASSERT_TRUE(base->execute({statement, {}}, {}));
        // The options are read, changed in one field and written back, so the other settings keep
        // their values.
        TOptionZVBProduit options = LireOptionZVBProduit();
        options.ConnectionString = fileConnectionString(file);
        EcrireOptionZVBProduit(options);
    }

    // Index of the description in the product grid, as the header's sectionClicked signal expects
    // it.
    static constexpr int descriptionColumn = 1;

    // Code shown in the top row of the chooser's grid. With two products in the base, this one
    // value tells which way the grid is sorted.
    static QString firstCode(Ui& ui)
    {
        return ui.get<QTableView>("SMDBGridProduit").model()->index(0, 0).data().toString();
    }

    // Registers the script before running the command, since the dialog opens inside run(). When
    // this returns, the script has finished and the symbol can be checked.
    void characteristics(std::function<void(Ui&)> drive)
    {
        expectDialog("Dlg04", std::move(drive));
        run(Cmd::Characteristics);
    }
};

// One OK must write fields from several pages as a single undo step. The texts typed must also be
// offered again after a restart.
TEST_F(Characteristics, OkWritesThePagesAndTheHistoriesSurviveARestart)
{
    open();
    characteristics([](Ui& ui) {
        ui.type("CB104", "Commentaire d'essai").type("SN1", "12.5");
        ui.click("RBZV2");
        EXPECT_THAT(ui.text("Label25").toStdString(), testing::HasSubstr("potentiels"));
        ui.click("RB20");
        ui.type("CB201", "Auteur");
        ui.gallery("plenor_characteristics");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_EQ(symbol().Divers.Commentaire, "Commentaire d'essai");
    // Prices are held in hundredths: 12.5 typed gives 1250.
    EXPECT_EQ(symbol().Divers.Prix, 1250);
    EXPECT_EQ(symbol().Divers.Special, TSpecialQH::sBorne);
    EXPECT_EQ(symbol().LBr[0].TypeT, TTypeBrocheT::cmos);
    EXPECT_EQ(symbol().AuteurS.Nom, "Auteur");
    EXPECT_EQ(window().history().undoCount(), 1);

    restart();
    open();
    characteristics([](Ui& ui) {
        // The typed texts are looked for among the items of the boxes, not in the edited text, so
        // this checks the history and not the symbol.
        EXPECT_TRUE(ui.items("CB104").contains("Commentaire d'essai"));
        EXPECT_TRUE(ui.items("CB201").contains("Auteur"));
        ui.cancel();
    });
}

// The same addition is made twice, first ended by Cancel and then by OK, to show that the list
// reaches the symbol on OK alone.
TEST_F(Characteristics, TheProductListIsEditedOnTheCopy)
{
    open();
    characteristics([](Ui& ui) {
        // Expected before the click, because adding with the class and code still blank raises it
        // at once.
        test::expectMessage("La classe ou le code est vide.");
        ui.click("Btn10");
        ui.type("CB108", "RELAIS").type("CB109", "R9").click("Btn10");
        EXPECT_EQ(ui.items("LBProduit"), QStringList{"RELAIS / R9"});
        EXPECT_EQ(ui.text("LabNbPro"), "[ 1 ]");
        ui.choose("LBProduit", 0).click("BtnProSup"); // The symbol editor's own names.
        EXPECT_TRUE(ui.items("LBProduit").isEmpty());
        ui.cancel();
    });
    EXPECT_TRUE(symbol().LPd.empty());

    characteristics([](Ui& ui) {
        ui.type("CB108", "RELAIS").type("CB109", "R9").click("Btn10");
        EXPECT_TRUE(ui.ok());
    });
    ASSERT_EQ(symbol().LPd.size(), 1U);
    EXPECT_EQ(symbol().LPd[0].Code, "R9");
}

// Goes through choosing a product, drawing its size, replacing it by another and finding the same
// sort order after a restart.
TEST_F(Characteristics, ProductsAreChosenAndChangedInTheTestBase)
{
    useTestBase();
    open();
    characteristics([](Ui& ui) {
        expectDialog("Dlg154ZVB", [](Ui& chooser) {
            EXPECT_EQ(chooser.text("LabI1"), test::scratchPath("produits.sqlite"))
                << "the information page names the base";
            // The apostrophe is deliberate: inside an SQL literal it would end the string unless
            // escaped or bound. One of the two descriptions contains this text, hence the count of
            // 1.
            chooser.type("EditRech", "d'essai").click("BitRech");
            EXPECT_EQ(chooser.text("LabelPB1"), "Nombre d'occurrences: 1");
            chooser.clickCell("ST", 0);
            EXPECT_TRUE(chooser.ok());
        });
        ui.click("BtnZVBSel");
        EXPECT_EQ(ui.items("LBProduit"), QStringList{"RELAIS / R1"});

        ui.choose("LBProduit", 0).click("BtnVueArm"); // Its size draws as a rectangle.
        QWidget& picture = ui.get<QWidget>("ImVueArm");
        const QImage shown = picture.grab().toImage();
        // A pixel at the centre that is not white shows that something was drawn from the 45x90 of
        // R1.
        EXPECT_NE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::white));
        ui.gallery("plenor_characteristics_products");

        expectDialog("Dlg154ZVB", [](Ui& chooser) {
            auto& grid = chooser.get<QTableView>("SMDBGridProduit");
            // The header signal is emitted directly, which sorts without a mouse click at a
            // computed position.
            emit grid.horizontalHeader()->sectionClicked(descriptionColumn);
            EXPECT_EQ(firstCode(chooser), "R2"); // "Second relais" first: descending.
            grid.setCurrentIndex(grid.model()->index(0, 0));
            EXPECT_TRUE(chooser.ok());
        });
        // The chosen row is replaced in place: the list still has one entry, now R2, where
        // BtnZVBSel would add one.
        ui.choose("LBProduit", 0).click("BtnZVBMod");
        EXPECT_EQ(ui.items("LBProduit"), QStringList{"RELAIS / R2"});
        EXPECT_TRUE(ui.ok());
    });
    ASSERT_EQ(symbol().LPd.size(), 1U);
    EXPECT_EQ(symbol().LPd[0].Classe, "RELAIS");
    EXPECT_EQ(symbol().LPd[0].Code, "R2");

    restart(); // The order of the grid is kept.
    open();
    characteristics([](Ui& ui) {
        expectDialog("Dlg154ZVB", [](Ui& chooser) {
            EXPECT_EQ(firstCode(chooser), "R2");
            chooser.cancel();
        });
        ui.click("BtnZVBSel");
        ui.cancel();
    });
}

// The box that extends the change to other symbols exists when a second symbol is open, and is
// absent with one.
TEST_F(Characteristics, TheCabinetViewGoesToTheOtherOpenSymbolsWhenAsked)
{
    open();
    characteristics([](Ui& ui) {
        EXPECT_EQ(ui.window().findChild<QWidget*>("CBAutreVue"), nullptr);
        ui.cancel();
    });
    open(sampleSymbol(), "second.xsy");
    characteristics([](Ui& ui) {
        ui.type("CBVueA3", "600x400").check("CBAutreVue");
        EXPECT_TRUE(ui.ok());
    });
    // Both windows are checked, the one the dialog was run on and the one opened before it. The
    // cast is dereferenced directly, so each window here must be a TChild.
    for (EditorWindow* shown : frame().windows())
        EXPECT_EQ(dynamic_cast<TChild*>(shown)->symbol().VueArmoire.Dimension.Taille, "600x400");
}

} // namespace quimbel::plenor
