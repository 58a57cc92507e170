#pragma once

#include "core/formats/database/database.h"
#include "core/model/product/product.h"

// The classes of a product base: a class table that lists them, and a table of products each.

namespace quimbel::dusquel {

inline constexpr auto standardClassTable = "ZV_TABLECLASSE";

/// The columns of every class table, the code being its key.
std::vector<ColumnDefinition> classTableColumns();

/// The tables that are classes: those whose name does not begin with "ZV_" in capitals.
QStringList classesOf(const QStringList& tables);

/// Whether the base predates the cabinet view: its first table, when it has two or more, lacks
/// the column VUE_ARMOIRE.
bool BaseAncienne(const Database& base);

/// Lists the class, its name in capitals, in the class table and creates its table: both or
/// neither. Throws Error.
void CreerClasse(Database& base, const QString& classTable, const QString& name,
                 const QString& detail);
/// Drops the class's table and its row of the class table, both or neither. Throws Error.
void SupprimerClasse(Database& base, const QString& classTable, const QString& name);
/// The only change a class allows: its detailed name. Throws Error.
void ModifierDescriptionClasse(Database& base, const QString& classTable, const QString& name,
                               const QString& detail);
/// Empty when the class table does not list it.
QString DescriptionClasse(const Database& base, const QString& classTable, const QString& name);

/// The product of that code, letter case ignored.
std::optional<TProduit> ChercherProduit(const Database& base, const QString& productClass,
                                        const QString& code);
/// "code/description/maker", as the duplicate-code warning shows a product.
QString TexteProduitTrouve(const TProduit& product);

} // namespace quimbel::dusquel
