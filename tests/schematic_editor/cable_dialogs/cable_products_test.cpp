/*
 * Checks how cable products are picked from a database table, both from the cable dialog and in
 * the selection dialog alone, and how a product's notation supplies the names for replacing a
 * core. The fixture writes a new base and points the cable options to it before each test body
 * runs. Several tests then change the options, the stored order or the connection, and do so
 * before building the dialog that must notice it.
 */
#include "cable_base.h"
#include "core/editor/dialogs/product/product_selection_dialog.h"
#include "core/editor/dialogs/product/stored_order.h"
#include "core/widgets/dialog/dialog_state.h"
#include "schematic_editor/dialogs/cable/cable_definition_dialog.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QHeaderView>
#include <QTableView>

namespace quimbel::zarvel {
namespace {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

// The values follow the column order of the CREATE TABLE in makeCableBase, as the INSERTs name no
// columns. The doubled quote is SQL for a single one, so H2 is stored as "Câble d'atelier". Tests
// pick rows by index, so a new row belongs at the end and may change the expected counts.
const QString cableRows =
    "INSERT INTO CABLE VALUES ('H1', 'H07RN-F', 'Souple 3G1,5', 'Nexal', '1...3', "
    "'https://exemple.fr/h1');"
    "INSERT INTO CABLE VALUES ('H2', 'H07RN-F', 'Câble d''atelier', 'Nexal', '1...5', "
    "'file:///etc/passwd');"
    "INSERT INTO CABLE VALUES ('H3', 'U1000', 'Rigide', 'Armel', '1-2-3-PE', '');"
    "INSERT INTO CABLE VALUES ('H4', 'U1000', 'Rigide 5G', 'Armel', '1...4-PE', '');";

// The constructor runs for each test, and makeCableBase deletes the previous file, so no test sees
// rows changed by another. The options are in place before a dialog is built.
class CableProducts : public ZarvelTest {
protected:
    CableProducts()
    {
        base_ = makeCableBase(cableRows);
        OptionsCourantes.UseTrabel = true;
    }

    static QTableView& grid(Ui& ui) { return ui.get<QTableView>("SMDBGridProduit"); }
    static QString cellOf(Ui& ui, int row, int column = 0)
    {
        return grid(ui).model()->index(row, column).data().toString();
    }

    QString base_;
};

TEST_F(CableProducts, ThreeRowsMarkedGiveThreeReferences)
{
    open(Sketch().cable("W1", {4000, 6000}, {12000, 6000}, "1"));
    TDlg174 dialog(window(), TDlgActionMode::aModifier, schema().ListDCa[0]);
    Ui ui(dialog);
    expectDialog("Dlg154ZVC", [](Ui& chooser) {
        EXPECT_THAT(chooser.window<QWidget>().windowTitle().toStdString(),
                    testing::HasSubstr("Sélectionner un produit pour: W1"));
        chooser.choose("LBLClasse", "CABLE");
        EXPECT_EQ(grid(chooser).model()->columnCount(), 6) << "every column of the table";
        EXPECT_EQ(grid(chooser).model()->headerData(4, Qt::Horizontal).toString(), "NOTATION");
        chooser.gallery("cable_product_selection");
        auto* selection = grid(chooser).selectionModel();
        // Rows 0, 2 and 3 are H1, H3 and H4; skipping H2 shows that the marks need not touch.
        // Select adds to the current selection instead of replacing it, and Rows widens each mark
        // to its whole line.
        for (const int row : {0, 2, 3})
            selection->select(grid(chooser).model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        EXPECT_TRUE(chooser.ok());
    });
    // Opens the selection dialog, runs the answers registered above and adds the marked products
    // to the list in row order.
    ui.click("BtnZVBSel");
    EXPECT_EQ(ui.items("LBProduit"), (QStringList{"CABLE / H1", "CABLE / H3", "CABLE / H4"}));
    EXPECT_EQ(ui.text("LabNbPro"), "[ 3 ]");
    ui.gallery("cable_definition_products");
}

TEST_F(CableProducts, ACoreIsReplacedByOneOfTheCoresOfItsProduct)
{
    Sketch sketch;
    for (int x = 4000; x <= 10000; x += 2000)
        sketch.wire({x, 2000}, {x, 10000});
    TDefCable cable;
    cable.A1 = {3000, 6000};
    cable.A2 = {11000, 6000};
    cable.Repere.Text = "W1";
    // H3 has the notation 1-2-3-PE in the base, which is where the names offered below come from.
    cable.LPd = {{"CABLE", "H3"}};
    // The name is derived from the position: 4000 gives (4000 - 2000) / 2000 = 1 and 10000 gives
    // 4. It must agree with the notation set by hand after the loop.
    for (int x = 4000; x <= 10000; x += 2000)
        cable.LBrinC.push_back({{x, 6000}, QString::number((x - 2000) / 2000)});
    cable.Brin.Notation = "1-2-3-4";
    open(sketch.add(cable));
    run(Cmd::Modify);
    test::expectMenu("Remplacer un brin...");
    expectDialog("Dlg177", [](Ui& ui) {
        EXPECT_EQ(ui.text("Lab7c"), "Notation: 1-2-3-PE");
        EXPECT_EQ(ui.items("CBox"), (QStringList{"1", "2", "3", "PE"}));
        // The list starts with nothing chosen, so an immediate OK is refused.
        expectMessage("Il faut sélectionner un brin.");
        EXPECT_FALSE(ui.ok());
        ui.choose("CBox", "PE").gallery("core_replace_from_base");
        EXPECT_EQ(ui.text("Lab6"), "1-2-3-PE");
        EXPECT_TRUE(ui.ok());
    });
    // 10000 is the position of core 4, so choosing PE turns 1-2-3-4 into 1-2-3-PE.
    rightClick({10000, 6000});
    EXPECT_EQ(schema().ListDCa[0].Brin.Notation, "1-2-3-PE");
}

TEST_F(CableProducts, ASearchTextWithAQuoteFindsItsRows)
{
    TDlg154ZVB dialog(nullptr, {.Classe = "CABLE", .Code = "H1", .cables = true});
    Ui ui(dialog);
    // The quote is searched for as plain text and finds H2 by its LIBELLE.
    ui.type("EditRech", "d'atelier").click("BitRech");
    EXPECT_EQ(ui.text("LabelPB1"), "Nombre d'occurrences: 1");
    // This text is also taken as a value to look for, not as SQL: it matches nothing, and the next
    // search still finds its two rows in the table.
    ui.type("EditRech", "'; DROP TABLE CABLE; --").click("BitRech");
    EXPECT_EQ(ui.text("LabelPB1"), "Aucune occurrence trouvée");
    ui.type("EditRech", "Rigide").click("BitRech");
    EXPECT_EQ(ui.text("LabelPB1"), "Nombre d'occurrences: 2");
    ui.gallery("cable_product_search");
    EXPECT_TRUE(ui.clickCell("ST", 1).ok());
    EXPECT_EQ(dialog.Classe(), "CABLE");
    EXPECT_EQ(dialog.codes(), QStringList{"H4"});
}

TEST_F(CableProducts, CablesKeptInTheProductBaseNeedThatBaseInUse)
{
    // The options are read, changed and written back whole, so the connection set by the fixture
    // stays. With UseMemeBaseZVB the cables depend on the product base, which is switched off
    // here.
    TOptionZVCCable cables = LireOptionZVCCable();
    cables.UseMemeBaseZVB = true;
    EcrireOptionZVCCable(cables);
    OptionsCourantes.UseDusquel = false;
    open(Sketch().cable("W1", {4000, 6000}, {12000, 6000}, "1"));
    TDlg174 dialog(window(), TDlgActionMode::aModifier, schema().ListDCa[0]);
    Ui ui(dialog);
    expectMessage("La sélection dans la base de données des produits est impossible.");
    ui.click("BtnZVBSel");
    EXPECT_TRUE(ui.items("LBProduit").isEmpty());
}

TEST_F(CableProducts, TheNotationOfTheChosenCableIsGivenWhenAsked)
{
    TDlg154ZVB dialog(nullptr,
                      {.Classe = "CABLE", .Code = "H4", .cables = true, .readNotation = true});
    Ui ui(dialog);
    ASSERT_TRUE(ui.ok());
    // The notation is returned as stored, with the range 1...4 left unexpanded.
    EXPECT_EQ(dialog.notation(), "1...4-PE");
}

TEST_F(CableProducts, TheOrderIsKeptAsAColumnAndADirection)
{
    // An order stored as a whole query is still understood: its column and direction are taken,
    // and LIBELLE downward puts "Souple 3G1,5" of H1 first.
    DialogState("Dlg154ZVC").EcrireTexte("Tri", "SELECT * FROM CABLE ORDER BY LIBELLE DESC");
    {
        TDlg154ZVB dialog(nullptr, {.Classe = "CABLE", .cables = true});
        Ui ui(dialog);
        EXPECT_EQ(cellOf(ui, 0), "H1") << "Souple comes first, downward";
        // Section 0 is CODE. The sort changes column but stays downward, so H4 comes first.
        emit grid(ui).horizontalHeader()->sectionClicked(0);
        EXPECT_EQ(cellOf(ui, 0), "H4");
        // The order is kept although the dialog is cancelled. The block ends here so that the
        // dialog is gone before the stored order is read.
        ui.cancel();
    }
    const auto stored = readStoredOrder(DialogState("Dlg154ZVC"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->column, "CODE");
    EXPECT_FALSE(stored->ascending);

    DialogState older("Dlg154ZVC");
    // With the column emptied, the reading has to turn to the older Tri text, and a text that is
    // not such a query gives no order at all.
    older.EcrireTexte("Tri_Colonne", {});
    older.EcrireTexte("Tri", "DELETE FROM CABLE");
    older.save();
    EXPECT_FALSE(readStoredOrder(DialogState("Dlg154ZVC")));
}

TEST_F(CableProducts, OnlyAWebAddressIsOpenedAndOnlyADatabaseFileIsShown)
{
    TDlg154ZVB dialog(nullptr, {.Classe = "CABLE", .Code = "H2", .cables = true});
    Ui ui(dialog);
    // The address is shown as it is in the base; only the click on it is refused, for its file
    // scheme.
    EXPECT_EQ(ui.text("LabLienProduit"), "file:///etc/passwd");
    expectMessage("Seules les adresses http et https sont ouvertes.");
    ui.click("LabLienProduit");

    TOptionZVCCable options = LireOptionZVCCable();
    const QString notABase = test::scratchPath("notes.txt");
    QFile file(notABase);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("rm -rf ~");
    file.close();
    options.ConnectionString = "Data Source=" + notABase;
    EcrireOptionZVCCable(options);
    // Registered before the second dialog is built, as the connection is tried without any click.
    // The file exists, so it is its content that fails.
    expectMessage("La connection avec la base de donnée à échouée.");
    TDlg154ZVB other(nullptr, {.cables = true});
    Ui otherUi(other);
    expectMessage("qui n'est pas une base de données: " + notABase);
    otherUi.click("BtnOuvrirMDB");
}

} // namespace
} // namespace quimbel::zarvel
