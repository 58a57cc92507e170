#pragma once

#include "core/widgets/grid/grid.h"

namespace quimbel {

class TListInteger;
class TTableau;
struct Workbook;

/// The alignment code of a text (0, 6 or 2) for a column of the grid.
int AlignHDepuisGrille(Qt::Alignment alignment);

/// Edits the first line of each cell of a table, under lettered columns and numbered rows.
class TableEditingGrid : public TCAOGrid {
public:
    explicit TableEditingGrid(const TTableau& table, QWidget* parent = nullptr);

    void RemplirGrilleDepuisTableau(const TTableau& table);
    /// A cell that was not edited keeps its further lines.
    void RemplirTableauDepuisGrille(TTableau& table) const;
    /// Adds a sheet.
    void ExporterGrilleTableauDansFeuille(Workbook& workbook, bool forceText) const;

    /// Left, centred or right, for every cell of the column.
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;
    /// The cells of the listed columns take the alignment that their column has here.
    void AppliquerAlignementColonnes(TTableau& table, const TListInteger& columns) const;

private:
    std::vector<Qt::Alignment> alignments_;
};

} // namespace quimbel
