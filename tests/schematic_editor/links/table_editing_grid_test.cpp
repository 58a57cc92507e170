/*
 * Checks that writing the editing grid back to its table changes only the cell that was edited.
 */
#include "core/editor/dialogs/table/table_editing_grid.h"
#include "core/model/table/table.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

TEST(TableEditingGrid, OnlyAnEditedCellLosesItsFurtherLines)
{
    TTableau table;
    table.DefinirTableau(2, 1, 1000, 500);
    for (TCase& cell : table.ListCase)
        cell.ZText.Line = QStringList{"un", "deux"};

    TableEditingGrid grid(table);
    // setText takes the row first, CaseALaPos the column, so both name the second cell.
    grid.setText(0, 1, "trois");
    grid.RemplirTableauDepuisGrille(table);
    EXPECT_EQ(table.CaseALaPos(0, 0)->TexteExport(), "un deux");
    EXPECT_EQ(table.CaseALaPos(1, 0)->TexteExport(), "trois");
}

} // namespace
} // namespace quimbel
