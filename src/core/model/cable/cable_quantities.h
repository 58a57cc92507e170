#pragma once

#include "core/model/cable/cable_definition.h"
#include "core/model/symbol/operations/products.h"

/// Grouping and counting cable definitions, for bills of materials and cable books.
namespace quimbel {

/// What a definition is counted by. Indexes 0 to 5 are the fields, 9 the products: all of them, or
/// the first with `mgProduit`.
QString Quantite(const TDefCable& cable, int index, TModeGroupement grouping);
/// The first definition for each value of that key, letter case ignored.
Selection<const TDefCable> FiltrerPourQuantite(Selection<const TDefCable> cables, int index,
                                               TModeGroupement grouping);
int NbQuantite(const Selection<const TDefCable>& cables, int index, const QString& value,
               TModeGroupement grouping);

} // namespace quimbel
