/*
 * Applies borders, fonts and margins to a cell, a row, a column or a whole table. Two adjacent
 * cells each hold their own copy of the border between them, so a change to one cell's border is
 * carried over to the facing side of its neighbour. Functions that take a model cell use
 * `cellsInScope` to choose the targets from the model's position and then give them its looks.
 */
#include "core/model/table/table_style.h"

#include "core/foundation/geometry/transform.h"
#include "core/model/table/table_grid.h"

namespace quimbel {

namespace {

// The entries stand in the order top, bottom, right, left, and each names the side opposite.
constexpr Sides<TSens> facingSide{TSens::bas, TSens::haut, TSens::gauche, TSens::droite};

Selection<TCase> cellsInScope(TTableau& table, const TCase& model, CellScope scope)
{
    // The model needs a position that fits this table, even if it is not one of its cells. A model
    // at column 2, row 1 selects row 1 or column 2.
    if (scope == CellScope::Row)
        return CaseLigne(table, model.Pos.Y);
    if (scope == CellScope::Column)
        return CaseColonne(table, model.Pos.X);

    Selection<TCase> cells;
    for (TCase& cell : table.ListCase)
        cells.push_back(&cell);
    return cells;
}

} // namespace

void ModifierCaseBordure(TTableau& table, TCase& cell, TSens side, const TTraitStyle& style)
{
    // A value that is not one of the four sides is ignored before it can index `Bordure`.
    if (std::ranges::count(cellSides, side) == 0)
        return;
    cell.Bordure[side].Style = style;
    // At the edge of the table there is no neighbour, and only the cell's own border changes.
    if (TCase* neighbour = neighbourCell(table, cell, side))
        neighbour->Bordure[facingSide[side]].Style = style;
}

void ModifierCase(TTableau& table, TCase& cell, const TTraitStyle& style)
{
    for (const TSens side : cellSides)
        ModifierCaseBordure(table, cell, side, style);
}

void ModifierCaseBordure(TTableau& table, const TDessinDsT& picked, const TTraitStyle& style)
{
    for (TCase& cell : table.ListCase) {
        for (const TSens side : cellSides) {
            TDessinDsT& border = cell.Bordure[side];
            // Borders are matched by their end points, in the same order, so the cells must
            // already be positioned. The picked border itself is left as it is.
            if (&border != &picked && border.A1 == picked.A1 && border.A2 == picked.A2)
                border.Style = style;
        }
    }
}

void ModifierBordure(TTableau& table, const TCase& model, Sides<bool> sides, CellScope scope)
{
    // The model may be one of the cells, and its neighbours restyle it on the way.
    const Sides<TDessinDsT> borders = model.Bordure;
    for (TCase* cell : cellsInScope(table, model, scope)) {
        for (const TSens side : cellSides) {
            // A shared line is written from both cells and the later one wins. In a row with left
            // and right both chosen, the line between two cells ends with the model's left style
            // if the right-hand cell comes later.
            if (sides[side])
                ModifierCaseBordure(table, *cell, side, borders[side].Style);
        }
    }
}

void ModifierBordure(TTableau& table, const TTraitStyle& style)
{
    for (TCase& cell : table.ListCase) {
        for (const TSens side : cellSides)
            cell.Bordure[side].Style = style;
    }
}

void ModifierCadre(TTableau& table, Sides<bool> sides, const TTraitStyle& style)
{
    // A frame changed on some sides only does not become the table's outer style.
    if (sides == allSides)
        table.StyleExt = style;
    for (TCase& cell : table.ListCase) {
        // The order is top, bottom, right, left. In a table of one cell, all four sides are outer.
        const Sides<bool> outer{cell.Pos.Y == 0, cell.Pos.Y == table.Ligne.Nombre - 1,
                                cell.Pos.X == table.Colonne.Nombre - 1, cell.Pos.X == 0};
        for (const TSens side : cellSides) {
            if (sides[side] && outer[side])
                cell.Bordure[side].Style = style;
        }
    }
}

void ModifierStyleExtInt(TTableau& table)
{
    // The inner style goes on every border first and the frame then overwrites the outer ones; the
    // reverse order would wipe out the frame.
    ModifierBordure(table, table.StyleInt);
    ModifierCadre(table, allSides, table.StyleExt);
}

void ModifierPolice(TTableau& table, const TCase& model, bool withAlignH, bool withAlignV,
                    CellScope scope)
{
    for (TCase* cell : cellsInScope(table, model, scope)) {
        cell->AssignTexte(model, withAlignH, withAlignV);
        // The text is placed again because its font and alignment may have changed.
        cell->PositionnerTexte();
    }
}

void ModifierPolice(TTableau& table, const TPolice& font)
{
    for (TCase& cell : table.ListCase)
        cell.ZText.Police = font;
}

void ModifierHauteurPolice(TTableau& table, double factor)
{
    for (TCase& cell : table.ListCase)
        AgrandirEntier(cell.ZText.Police.Haut, true, factor);
}

void ModifierMarge(TTableau& table, const TCase& model, Sides<bool> sides, CellScope scope)
{
    for (TCase* cell : cellsInScope(table, model, scope))
        cell->SetMarge(sides, model.Marge);
}

void ModifierMarge(TTableau& table, Sides<int> margins)
{
    for (TCase& cell : table.ListCase)
        cell.SetMarge(allSides, margins);
}

void ModifierMargeHG(TTableau& table, double factor)
{
    for (TCase& cell : table.ListCase)
        cell.ModifierMargeHG(factor);
}

} // namespace quimbel
