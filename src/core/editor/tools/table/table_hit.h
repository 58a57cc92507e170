#pragma once

#include "core/model/table/table.h"

#include <optional>

namespace quimbel {

/// What is grabbed of a table. Edge n lies before column or row n; with no edge, it is a cell.
struct TableHit {
    const TTableau* table = nullptr;
    const TCase* cell = nullptr; ///< The nearest one; null where the grid has a hole.
    std::optional<int> columnEdge;
    std::optional<int> rowEdge;
};

std::optional<TableHit> ChercherTableau(const TListTab& tables, int folio, TPoint point);

} // namespace quimbel
