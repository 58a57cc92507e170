/*
 * Finds which table, cell and border lie at a point, by measuring columns and rows separately and
 * then combining the two results. The hit points to the table in the list rather than a copy, so
 * it serves only while that table stays there.
 */
#include "core/editor/tools/table/table_hit.h"

namespace quimbel {

namespace {

constexpr int edgeTolerance = 100;

struct AxisHit {
    int index = 0;
    std::optional<int> outerEdge;
    std::optional<int> innerEdge;
};

// With sizes {1000, 2000}, offset 1050 gives index 1 and inner edge 1, while 950 gives index 0 and
// the same edge.
std::optional<AxisHit> hitAlong(const TListInteger& sizes, int offset)
{
    const int count = int(sizes.size());
    if (count == 0 || offset < -edgeTolerance || offset > sizes.Somme() + edgeTolerance)
        return {};
    AxisHit hit;
    // The far edge goes first, so a table shrunk to nothing can still be pulled open.
    if (offset >= sizes.Somme() - edgeTolerance)
        hit.outerEdge = count;
    else if (offset <= edgeTolerance)
        hit.outerEdge = 0;
    int position = 0;
    for (int edge = 1; edge < count; ++edge) {
        position += sizes[edge - 1];
        if (offset >= position)
            hit.index = edge;
        if (!hit.innerEdge && std::abs(offset - position) <= edgeTolerance)
            hit.innerEdge = edge;
    }
    return hit;
}

std::optional<TableHit> TableauTouche(const TTableau& table, TPoint point)
{
    const auto x = hitAlong(table.Colonne.LDim, point.X - table.Origine.X);
    const auto y = hitAlong(table.Ligne.LDim, point.Y - table.Origine.Y);
    if (!x || !y)
        return {};
    const TCase* cell = table.CaseALaPos(x->index, y->index);
    if (x->outerEdge || y->outerEdge)
        return TableHit{&table, cell, x->outerEdge, y->outerEdge};
    if (!cell)
        return {};
    // Where two inner borders cross, the row's wins, so inside the table one border moves at a
    // time.
    if (y->innerEdge)
        return TableHit{&table, cell, {}, y->innerEdge};
    return TableHit{&table, cell, x->innerEdge, {}};
}

} // namespace

std::optional<TableHit> ChercherTableau(const TListTab& tables, int folio, TPoint point)
{
    for (const TTableau& table : tables) {
        if (table.Folio != folio)
            continue;
        if (const auto hit = TableauTouche(table, point))
            return hit;
    }
    return {};
}

} // namespace quimbel
