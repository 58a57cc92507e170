#pragma once

#include "core/formats/database/database.h"
#include "core/model/product/product.h"

// The operations that work on every class at once.

namespace quimbel::dusquel {

/// The manufacturers that a list file names for deletion: a line that begins with "/" keeps its
/// manufacturer, and a blank line names nobody.
struct ManufacturerList {
    QStringList deleted;
    QStringList kept; ///< Without their "/".
};
ManufacturerList lireListeFabricants(const QStringList& lines);

/// Deletes the products of those manufacturers from every class, in one transaction. Throws Error.
int SupprimerFabricants(Database& base, const QStringList& classes, const QStringList& makers);

/// Each manufacturer with its number of products, in the order first met.
struct ManufacturerCount {
    QString name;
    int count = 0;
};
std::vector<ManufacturerCount> ExtraireFabricants(const Database& base, const QStringList& classes);
/// "index;name;count;", the index from 1.
QStringList lignesFabricants(const std::vector<ManufacturerCount>& makers);

/// Sets the entry date of every product, in one transaction. Throws Error.
void ModifierDateProduits(Database& base, const QStringList& classes, const QString& date);

struct BaseCounts {
    int classes = 0;
    int products = 0;
};
BaseCounts CompterProduits(const Database& base, const QStringList& classes);

struct LongestDescription {
    QString table;
    TProduit product;
    int length = 0;
};
LongestDescription DescriptionLaPlusLongue(const Database& base, const QStringList& classes);

} // namespace quimbel::dusquel
