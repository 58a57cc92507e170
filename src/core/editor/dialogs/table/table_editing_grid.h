#pragma once

#include "core/widgets/grid/grid.h"

namespace quimbel {

class TTableau;
struct Workbook;

/// Edits the first line of each cell of a table, under lettered columns and numbered rows.
class TableEditingGrid : public TCAOGrid {
public:
    explicit TableEditingGrid(const TTableau& table, QWidget* parent = nullptr);

    void RemplirGrilleDepuisTableau(const TTableau& table);
    /// A cell that was not edited keeps its further lines.
    void RemplirTableauDepuisGrille(TTableau& table) const;
    /// Adds a sheet.
    void ExporterGrilleTableauDansFeuille(Workbook& workbook, bool forceText) const;
};

} // namespace quimbel
