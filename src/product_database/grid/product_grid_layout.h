#pragma once

#include "core/model/product/product.h"

class QTableView;

// The order and widths of the product grid's columns, which the program keeps between runs in
// sections "Largeur" and "Ordre" of its options file.

namespace quimbel::dusquel {

class TableModel;

/// The stored layout, place by place; the default where the file says nothing.
std::vector<TGridProduit> LireColonnes();
void SauverColonnes(const std::vector<TGridProduit>& layout);

/// Puts each named column at its place with its width. Columns that the layout does not name
/// keep their order after those it does.
void AppliquerColonnes(QTableView& grid, const TableModel& model,
                       const std::vector<TGridProduit>& layout);
/// The grid's columns as the user left them.
std::vector<TGridProduit> layoutOf(const QTableView& grid, const TableModel& model);

} // namespace quimbel::dusquel
