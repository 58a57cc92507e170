/*
 * Inserts, removes, clears and resizes rows and columns. A `Band` describes one axis through
 * member pointers, which lets `insertBand` and `removeBand` serve rows and columns alike. Both
 * renumber the cells, change the size list, then call `SynchroniserNombres` and `Positionner`, in
 * that order, because the counts come from the sizes and the corners from the new positions.
 * Selections hold pointers into `ListCase`, so they must be used before cells are added or
 * removed.
 */
#include "core/model/table/table_grid.h"

#include "core/foundation/geometry/transform.h"

namespace quimbel {

namespace {

/// Rows, or columns: the same operations serve both.
struct Band {
    // The axis that gains or loses a band. For rows it is `Ligne`, and `index` is then the Y of a
    // cell position.
    TTableau::Axis TTableau::*axis;
    TTableau::Axis TTableau::*crossAxis;
    int TPoint::*index;
    int TPoint::*crossIndex;
    TSens before;
    TSens after;
    // The two sides that face the other cells of the same band: right and left for a row.
    std::array<TSens, 2> ends;
};

constexpr Band tableRows{.axis = &TTableau::Ligne,
                         .crossAxis = &TTableau::Colonne,
                         .index = &TPoint::Y,
                         .crossIndex = &TPoint::X,
                         .before = TSens::haut,
                         .after = TSens::bas,
                         .ends = {TSens::droite, TSens::gauche}};

constexpr Band tableColumns{.axis = &TTableau::Colonne,
                            .crossAxis = &TTableau::Ligne,
                            .index = &TPoint::X,
                            .crossIndex = &TPoint::Y,
                            .before = TSens::gauche,
                            .after = TSens::droite,
                            .ends = {TSens::haut, TSens::bas}};

Selection<TCase> cellsOfBand(TTableau& table, const Band& band, int index)
{
    Selection<TCase> cells;
    for (TCase& cell : table.ListCase) {
        if (cell.Pos.*band.index == index)
            cells.push_back(&cell);
    }
    return cells;
}

void copyNeighboursLooks(TTableau& table, const Band& band, TCase& cell)
{
    // This is the cell that stood at the index before the insertion. It gives the widths of the
    // end borders and, for a first band only, of the outer border. An appended band has no such
    // cell.
    if (const TCase* pushed = neighbourCell(table, cell, band.after)) {
        for (const TSens side : band.ends)
            cell.Bordure[side].Style.Width = pushed->Bordure[side].Style.Width;
        if (cell.Pos.*band.index == 0)
            cell.Bordure[band.before].Style.Width = pushed->Bordure[band.before].Style.Width;
    }
    // Margins and text settings come from the band before, so a band inserted at index 0 keeps
    // those of a new cell.
    if (const TCase* previous = neighbourCell(table, cell, band.before)) {
        cell.Marge = previous->Marge;
        cell.AssignTexte(*previous, true, true);
    }
}

void insertBand(TTableau& table, const Band& band, int index)
{
    std::vector<int>& sizes = (table.*band.axis).LDim;
    // An index equal to the number of bands is allowed and appends.
    if (sizes.empty() || index < 0 || index > std::ssize(sizes))
        return;

    // The index must be freed before the new cells arrive, or two cells would share a position and
    // the neighbour lookups could find the wrong one. Inserting at 1 turns bands 0, 1, 2 into 0,
    // 2, 3.
    for (TCase& cell : table.ListCase) {
        if (cell.Pos.*band.index >= index)
            ++(cell.Pos.*band.index);
    }
    for (int cross = 0; cross < (table.*band.crossAxis).Nombre; ++cross) {
        // The reference lasts only until the next `emplace_back`, which may move the whole list.
        TCase& cell = table.ListCase.emplace_back(table.Folio);
        cell.Pos.*band.index = index;
        cell.Pos.*band.crossIndex = cross;
        copyNeighboursLooks(table, band, cell);
    }
    // The new band takes the size of the one before it, or of the first when inserted at 0. Sizes
    // 10, 20, 30 with index 1 become 10, 10, 20, 30.
    const int size = sizes[std::max(index - 1, 0)];
    sizes.insert(sizes.begin() + index, size);
    table.SynchroniserNombres();
    table.Positionner();
}

void removeBand(TTableau& table, const Band& band, int index)
{
    std::vector<int>& sizes = (table.*band.axis).LDim;
    // This test comes before the index check, so on a single band even a bad index does nothing.
    if (sizes.size() <= 1)
        return;
    if (index < 0 || index >= std::ssize(sizes))
        throwBadIndex(index);

    // Erasing must come before renumbering: when band 1 is removed, band 2 becomes 1 and would
    // otherwise be erased as well.
    std::erase_if(table.ListCase, [&](const TCase& cell) { return cell.Pos.*band.index == index; });
    for (TCase& cell : table.ListCase) {
        if (cell.Pos.*band.index > index)
            --(cell.Pos.*band.index);
    }
    sizes.erase(sizes.begin() + index);
    table.SynchroniserNombres();
    table.Positionner();
}

} // namespace

Selection<TCase> CaseLigne(TTableau& table, int row)
{
    return cellsOfBand(table, tableRows, row);
}

Selection<TCase> CaseColonne(TTableau& table, int column)
{
    return cellsOfBand(table, tableColumns, column);
}

TCase* neighbourCell(TTableau& table, const TCase& cell, TSens side)
{
    const TPoint position = cell.Pos + vectorToward(side, 1);
    // A side that leads nowhere gives back the cell's own position, and a cell must not be its own
    // neighbour.
    return position == cell.Pos ? nullptr : table.CaseALaPos(position.X, position.Y);
}

void InsererLigne(TTableau& table, int index)
{
    insertBand(table, tableRows, index);
}

void InsererColonne(TTableau& table, int index)
{
    insertBand(table, tableColumns, index);
}

void SupprimerLigne(TTableau& table, int index)
{
    removeBand(table, tableRows, index);
}

void SupprimerColonne(TTableau& table, int index)
{
    removeBand(table, tableColumns, index);
}

void EffacerTout(TTableau& table)
{
    std::ranges::for_each(table.ListCase, &TCase::Effacer);
}

void EffacerLigne(TTableau& table, int row)
{
    // A row without cells gives an empty selection, so nothing happens.
    std::ranges::for_each(CaseLigne(table, row), &TCase::Effacer);
}

void EffacerColonne(TTableau& table, int column)
{
    std::ranges::for_each(CaseColonne(table, column), &TCase::Effacer);
}

void ModifierDimColonne(TTableau& table, double factor)
{
    table.Colonne.LDim.Agrandir(factor, true);
}

void ModifierDimLigne(TTableau& table, double factor)
{
    table.Ligne.LDim.Agrandir(factor, true);
}

void DeplacerTitreColFin(TTableau& table)
{
    // With 3 rows, row 0 becomes 2, row 1 becomes 0 and row 2 becomes 1. The heights keep their
    // places, so the cells take those of their new rows.
    for (TCase& cell : table.ListCase)
        cell.Pos.Y = IndexPrecedent(cell.Pos.Y, table.Ligne.Nombre);
    table.Positionner();
}

void Exemple(TTableau& table)
{
    table.DefinirTableau(3, 3, 3500, 800);
    for (TCase& cell : table.ListCase) {
        // The shown numbers count from 1, so the cell at 0, 0 reads "Case X1Y1".
        cell.ZText.Line = {tr("Case X%1Y%2").arg(cell.Pos.X + 1).arg(cell.Pos.Y + 1)};
        cell.ZText.AlignH = alignLeft;
        cell.AlignV = TAlignV::avCentre;
        // The alignments have just changed, so the text must be placed again.
        cell.PositionnerTexte();
    }
}

} // namespace quimbel
