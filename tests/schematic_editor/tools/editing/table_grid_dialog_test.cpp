/*
 * Edits a table through the grid of TDlg181 and checks link filling, column alignment and the
 * refusal of reserved characters. Text is put straight into the QTableWidget, a button is clicked,
 * and the result is read from the grid or, after ok(), from Tab(). Mind the order of indexes: the
 * grid takes row then column, CaseALaPos column then row.
 */
#include "core/editor/dialogs/table/table_grid_dialog.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QTableWidget>

namespace quimbel::zarvel {

namespace {

TTableau tableOf(int columns, int rows)
{
    TTableau table;
    table.DefinirTableau(columns, rows, 3000, 1000);
    return table;
}

} // namespace

class TableGridDialog : public ZarvelTest {
protected:
    void SetUp() override { open(); }

    // Setting the item's text makes the grid report a changed cell, as typing would, but does not
    // move the current cell.
    void edit(test::Ui& ui, int row, int column, const QString& text)
    {
        ui.get<QTableWidget>("NG").item(row, column)->setText(text);
    }
};

TEST_F(TableGridDialog, FillsTheCellsAfterALinkWithTheLinksThatFollowIt)
{
    TDlg181 dialog(window(), tableOf(4, 6));
    test::Ui ui(dialog);
    // Filling to the right counts the column letter up, from C1 to D1; filling down counts the row
    // number, so A2 in row 1 has become A6 four rows lower, at the end of the grid.
    edit(ui, 0, 2, "#Feuil1#C1");
    ui.click("BtnInc1");
    EXPECT_EQ(ui.get<QTableWidget>("NG").item(0, 3)->text(), "#Feuil1#D1");
    edit(ui, 1, 0, "#Feuil1#A2");
    ui.click("BtnInc4");
    EXPECT_EQ(ui.get<QTableWidget>("NG").item(5, 0)->text(), "#Feuil1#A6");
    ui.gallery("table_grid_links");
    ASSERT_TRUE(ui.ok());
    EXPECT_EQ(dialog.Tab().CaseALaPos(3, 0)->ZText.Line, QStringList{"#Feuil1#D1"});
}

TEST_F(TableGridDialog, BeforeAnyEditFillsFromTheCellThatTheUserStandsOn)
{
    TTableau linked = tableOf(3, 2);
    linked.CaseALaPos(0, 1)->ZText.Line = {"#Feuil1#A2"};
    TDlg181 dialog(window(), linked);
    test::Ui ui(dialog);
    auto& grid = ui.get<QTableWidget>("NG");
    // No cell has been edited yet, so the fill has to start from the current one, row 1 and column
    // 0, where the link #Feuil1#A2 stands.
    grid.setCurrentCell(1, 0);
    ui.click("BtnInc3");
    EXPECT_EQ(grid.item(1, 1)->text(), "#Feuil1#B2");
    EXPECT_EQ(grid.item(1, 2)->text(), "#Feuil1#C2");
}

TEST_F(TableGridDialog, RefusesToFillFromAPlainText)
{
    TDlg181 dialog(window(), tableOf(3, 2));
    test::Ui ui(dialog);
    edit(ui, 0, 0, "Moteur");
    // The message starts with the text that is not a link, and the neighbouring cell must stay as
    // it was.
    test::expectMessage("Moteur: Ce texte n'est pas un lien XLS valide");
    ui.click("BtnInc3");
    EXPECT_EQ(ui.get<QTableWidget>("NG").item(0, 1)->text(), "");
}

TEST_F(TableGridDialog, AlignsTheSelectedColumnsOnOk)
{
    TDlg181 dialog(window(), tableOf(5, 2));
    test::Ui ui(dialog);
    auto& grid = ui.get<QTableWidget>("NG");
    grid.setRangeSelected(QTableWidgetSelectionRange(0, 2, 1, 4), true);
    // The range covers columns 2 to 4. The second click checks that the button sets the alignment
    // again and does not toggle it off.
    ui.click("BtnDroit").click("BtnDroit");
    grid.clearSelection();
    // One selected cell is enough to align its whole column: the selection is in row 0, while
    // alignOf reads row 1. Column 3 takes the later choice, and column 1, never selected, stays
    // left-aligned.
    grid.setRangeSelected(QTableWidgetSelectionRange(0, 3, 0, 3), true);
    ui.click("BtnCentre");
    ASSERT_TRUE(ui.ok());
    const auto alignOf = [&](int column) {
        return dialog.Tab().CaseALaPos(column, 1)->ZText.AlignH;
    };
    EXPECT_EQ(alignOf(1), alignLeft);
    EXPECT_EQ(alignOf(2), alignRight);
    EXPECT_EQ(alignOf(3), alignCentre);
    EXPECT_EQ(alignOf(4), alignRight);
}

TEST_F(TableGridDialog, RefusesAReservedCharacterAndNamesTheCell)
{
    // The first row and the first column are cells like the others.
    const std::tuple<int, int, QString> cells[] = {
        {0, 1, "[B,1]"}, {0, 0, "[A,1]"}, {1, 0, "[A,2]"}};
    // Positions are named by column letter and a row number from 1, so row 0 and column 1 give
    // [B,1]. A new dialog for each case keeps an earlier refused text from being the one reported.
    for (const auto& [row, column, position] : cells) {
        TDlg181 dialog(window(), tableOf(3, 3));
        test::Ui ui(dialog);
        edit(ui, row, column, QString::fromUtf8("a·b"));
        test::expectMessage(position);
        EXPECT_FALSE(ui.ok()) << qPrintable(position);
    }
}

} // namespace quimbel::zarvel
