#pragma once

#include "core/formats/workbook/workbook.h"

#include <QString>

#include <vector>

namespace quimbel {

class TCAOGrid;

/// Which columns of a bulk-edit grid go to the spreadsheet that the user edits.
struct RoundTripLayout {
    std::vector<int> keyColumns;    ///< One cell each: they tell the rows apart.
    std::vector<int> editedColumns; ///< Each a cell of its value, then a "Nouveau" cell.

    int sheetColumnCount() const { return int(keyColumns.size() + 2 * editedColumns.size()); }
};

/// The title row, then one row per grid row. The "Nouveau" titles are bold.
Worksheet exportForEditing(const TCAOGrid& grid, const RoundTripLayout& layout, bool forceText);

struct RoundTripWording {
    QString document;  ///< The file of the edited document.
    QString file;      ///< The imported workbook.
    QString operation; ///< Heads the journal's page.
    QString heading;   ///< Its subtitle.
    QString option;    ///< The caption of the option that chose the columns,
    bool optionOn = false;
};

/// Puts the "Nouveau" cells that are not empty into the grid, after checking the sheet's rows,
/// columns and order against the grid, each doubt being a question; the journal tells all. False
/// when the user stopped, and the grid is then as it was. The objects are not touched.
bool importEdited(TCAOGrid& grid, const Worksheet& sheet, const RoundTripLayout& layout,
                  const RoundTripWording& wording);

} // namespace quimbel
