#include "core/editor/dialogs/table/table_editing_grid.h"
#include "core/editor/dialogs/table/table_grid_dialog.h"
#include "core/model/table/table.h"
#include "support/schematic_editor/zarvel_test.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

using TableGridDialog = zarvel::ZarvelTest;

TEST(TableEditingGrid, OnlyAnEditedCellLosesItsFurtherLines)
{
    TTableau table;
    table.DefinirTableau(2, 1, 1000, 500);
    for (TCase& cell : table.ListCase)
        cell.ZText.Line = QStringList{"un", "deux"};

    TableEditingGrid grid(table);
    grid.setText(0, 1, "trois");
    grid.RemplirTableauDepuisGrille(table);
    EXPECT_EQ(table.CaseALaPos(0, 0)->TexteExport(), "un deux");
    EXPECT_EQ(table.CaseALaPos(1, 0)->TexteExport(), "trois");
}

TEST_F(TableGridDialog, AForbiddenCharacterIsRefusedInTheFirstRowAndColumnToo)
{
    TTableau table;
    table.DefinirTableau(2, 2, 1000, 500);
    open();
    const std::tuple<int, int, QString> cells[] = {
        {0, 0, "[A,1]"}, {0, 1, "[B,1]"}, {1, 0, "[A,2]"}};
    for (const auto& [row, column, position] : cells) {
        TDlg181 dialog(window(), table);
        test::Ui ui(dialog);
        ui.get<TableEditingGrid>("NG").setText(row, column, "Moteur·1");
        test::expectMessage(position);
        EXPECT_FALSE(ui.ok()) << qPrintable(position);
    }
}

} // namespace
} // namespace quimbel
