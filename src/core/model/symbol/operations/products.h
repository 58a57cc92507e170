#pragma once

#include "core/model/symbol/parts/product_owner.h"

// The product references of a symbol; product_owner.h has what it shares with cables.

namespace quimbel {

class ProductLookup;
class TSymbole;

/// An empty reference, of quantity 0.
void AjouterUnProduit(TSymbole& symbol);
void SupprimerProduitNonCorrect(TSymbole& symbol);

enum class TModeGroupement : std::uint8_t { mgSymbole, mgProduit };

/// The classes and codes run together: all of them, or the first with `mgProduit`.
QString productsKey(const TListNewProduitData& products, TModeGroupement grouping);

/// The key by which lists group and count symbols. Indexes 0 to 7 are the fields, 8 to 10 the
/// maker and its references, 11 the products: all of them, or the first with `mgProduit`.
QString Quantite(const TSymbole& symbol, int index, TModeGroupement grouping);

/// Whether the field is a link such as "#1#DESCRIPTION".
bool IsChampBDD(const TSymbole& symbol, int number);
/// Whether it starts with "#", as links to the database and to spreadsheets do.
bool IsChampBDDorLienXLS(const TSymbole& symbol, int number);

/// The value that such a link names, or the error text to show in its place. `products` is null
/// when the database is not connected.
QString TexteBDD(const TSymbole& symbol, const QString& link, const ProductLookup* products);
QString ChampBDD(const TSymbole& symbol, int number, const ProductLookup* products);

} // namespace quimbel
