/*
 * Checks the table cell dialog TDlg144 and its variant for a model cell, CellPresetDialog. Both
 * are constructed directly on a table or cell, without a command, and are driven through test::Ui.
 * Edits are held back until OK, so tests compare the document or the model after OK, after a
 * refused OK and after Cancel. The tables come from tableWithCells() and are put in a document by
 * sheetWith().
 */
#include "core/editor/dialogs/table/cell_dialog.h"
#include "core/editor/dialogs/table/cell_preset_dialog.h"
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {

namespace {

TTableau tableWithCells(int columns, int rows, TNatureObjet nature = TNatureObjet::noNone)
{
    TTableau table(0, nature);
    // Gives every column a width of 3000 and every row a height of 1000. Positionner() follows,
    // once these sizes are known.
    table.DefinirTableau(columns, rows, 3000, 1000);
    table.Positionner();
    return table;
}

TSchema sheetWith(std::vector<TTableau> tables)
{
    TSchema schema = Sketch();
    for (TTableau& table : tables)
        schema.ListTab.push_back(std::move(table));
    return schema;
}

} // namespace

class TableCellDialog : public ZarvelTest {
protected:
    // Returns a reference into the open document, so it shows the state after the dialog's OK. A
    // test that needs the earlier state takes a copy.
    const TTableau& table(int index) { return schema().ListTab[index]; }
    const TCase& cell(int index, int column, int row)
    {
        return *table(index).CaseALaPos(column, row);
    }
};

TEST_F(TableCellDialog, SpreadsToOtherTablesOnlyWhereTheyHaveTheRowOrColumn)
{
    // Positions count from 0 and the cell edited is in column 3, row 2. The second table has
    // neither, the third has the column but a single row.
    open(sheetWith({tableWithCells(4, 3), tableWithCells(2, 1), tableWithCells(4, 1)}));
    const TTableau small = table(1);
    TDlg144 dialog(window(), table(0), cell(0, 3, 2));
    test::Ui ui(dialog);
    EXPECT_EQ(ui.text("CB3TabTous"), "A tous les tableaux du schéma ( 3 )");
    ui.type("SNX", "60").check("CB3TabTous");
    ui.check("CB1Lig").check("CB1TabTous").check("CB2TabTous").check("CBT").check("CB2Col");
    ui.gallery("table_cell_spread");
    ASSERT_TRUE(ui.ok());
    // 60 is typed in millimetres and stored in hundredths, which gives 6000.
    EXPECT_EQ(table(0).Colonne.LDim[3], 6000);
    EXPECT_EQ(table(2).Colonne.LDim[3], 6000);
    EXPECT_EQ(table(1), small);
}

TEST_F(TableCellDialog, CancelLeavesTheDocumentAsItWas)
{
    TTableau filled = tableWithCells(2, 2);
    filled.CaseALaPos(1, 1)->ZText.Line = {"Pompe"};
    open(sheetWith({filled}));
    const QString before = savedText();
    TDlg144 dialog(window(), table(0), cell(0, 0, 0));
    test::Ui ui(dialog);
    // Mixes a new text, the clearing of the table and a new height, so that Cancel has to drop all
    // three.
    ui.type("Memo", "Moteur").click("BitBtn5").type("SNY", "30");
    ui.cancel();
    EXPECT_EQ(savedText(), before);
}

TEST_F(TableCellDialog, ClearsTheWholeTableOnOk)
{
    TTableau filled = tableWithCells(2, 2);
    filled.CaseALaPos(1, 1)->ZText.Line = {"Pompe"};
    open(sheetWith({filled}));
    TDlg144 dialog(window(), table(0), cell(0, 0, 0));
    test::Ui ui(dialog);
    // The order matters: the text is typed after the clearing and therefore survives it, while
    // "Pompe" in the other cell is gone.
    ui.click("BitBtn5").type("Memo", "Moteur");
    ui.gallery("table_cell_cleared");
    ASSERT_TRUE(ui.ok());
    EXPECT_TRUE(cell(0, 1, 1).IsVide());
    EXPECT_EQ(cell(0, 0, 0).ZText.Line, QStringList{"Moteur"});
}

TEST_F(TableCellDialog, RefusesWhatItCannotStoreAndStaysOpen)
{
    open(sheetWith({tableWithCells(2, 2)}));
    const QString before = savedText();
    TDlg144 dialog(window(), table(0), cell(0, 0, 0));
    test::Ui ui(dialog);
    ui.type("Memo", QString::fromUtf8("a·b"));
    test::expectMessage("");
    EXPECT_FALSE(ui.ok());
    // Puts the text right first, so that the height of 0 is the only reason left for the second
    // refusal.
    ui.type("Memo", "ab").type("SNY", "0");
    test::expectMessage("");
    EXPECT_FALSE(ui.ok());
    ui.gallery("table_cell_invalid");
    EXPECT_EQ(savedText(), before);
}

TEST_F(TableCellDialog, CountsTheTablesOfAGeneratedKind)
{
    using enum TNatureObjet;
    // Opens a new document with the given number of tables of one kind and returns the caption of
    // the box that addresses them.
    const auto captionWith = [this](int count) {
        std::vector<TTableau> tables(std::size_t(count), tableWithCells(2, 2, noZV_Nomenclature));
        open(sheetWith(tables));
        TDlg144 dialog(window(), table(0), cell(0, 0, 0));
        test::Ui ui(dialog);
        // The box is available only once a property is to be spread, here by CB1Col.
        EXPECT_FALSE(ui.isEnabled("CB1TabType"));
        ui.check("CB1Col");
        EXPECT_TRUE(ui.isEnabled("CB1TabType"));
        return ui.text("CB1TabType");
    };
    const QString nature = NomNatureObjet(noZV_Nomenclature);
    EXPECT_EQ(captionWith(2), "Aux tableaux \"" + nature + "\"");
    // The caption gives the count from three tables on; with two it is left out.
    EXPECT_EQ(captionWith(3), "Aux tableaux \"" + nature + "\" [3]");
}

TEST_F(TableCellDialog, ExplainsASpreadsheetLinkWithoutALinkedWorkbook)
{
    open(sheetWith({tableWithCells(2, 2)}));
    TDlg144 dialog(window(), table(0), cell(0, 0, 0));
    test::Ui ui(dialog);
    // The second line names a sheet and a cell. Typing it is enough to show the explanation, as no
    // workbook is linked.
    ui.type("Memo", "Moteur\n#Feuil1#B3");
    EXPECT_TRUE(ui.isShown("LBxls"));
    ui.gallery("table_cell_link");
}

} // namespace quimbel::zarvel

namespace quimbel::zarvel {

TEST_F(TableCellDialog, PresetModeEditsTheModelCellOnOkOnly)
{
    open();
    TCase model;
    const TCase before = model;
    {
        // The inner block destroys this dialog before the second one is built on the same model.
        CellPresetDialog dialog(&window(), window(), model, "Liste des folios");
        test::Ui ui(dialog);
        ui.choose("CBaH", "Droit").type("SNH", "9");
        ui.cancel();
    }
    EXPECT_EQ(model.ZText.AlignH, before.ZText.AlignH);
    EXPECT_EQ(model.Marge, before.Marge);

    CellPresetDialog dialog(&window(), window(), model, "Liste des folios");
    test::Ui ui(dialog);
    EXPECT_EQ(ui.text("LabInfo"), "Toutes les cases du tableau (Liste des folios)");
    ui.choose("CBaH", "Ne pas modifier").choose("CBaV", "Bas").type("SNG", "7");
    ui.gallery("table_cell_preset");
    ASSERT_TRUE(ui.ok());
    EXPECT_EQ(model.ZText.AlignH, alignLeft); // "Ne pas modifier" has no meaning for a model.
    EXPECT_EQ(model.AlignV, TAlignV::avBas);
    // 7 mm becomes 700. The margin H, not typed in this dialog, keeps its earlier value.
    EXPECT_EQ(model.Marge.G, 700);
    EXPECT_EQ(model.Marge.H, before.Marge.H);
}

} // namespace quimbel::zarvel
