#pragma once

#include "core/formats/database/sql_statements.h"
#include "core/model/product/product.h"

// The changes that the product tab makes to one product. Each is one transaction: a failure
// leaves the row as it was.

namespace quimbel::dusquel {

/// The values that a row takes, bound with their types: prices are numbers.
QVariantList productValues(const TProduit& product);
/// The columns whose shown text differs, with the value that `edited` gives them.
std::vector<SqlEquals> changedColumns(const TProduit& original, const TProduit& edited);

/// Throws Error, the base's message included.
void AjouterProduit(Database& base, const QString& productClass, const TProduit& product);
/// Writes every changed column, code included, in one statement.
void ModifierProduit(Database& base, const QString& productClass, const TProduit& original,
                     const TProduit& edited);
void SupprimerProduit(Database& base, const QString& productClass, const QString& code);

} // namespace quimbel::dusquel
