#pragma once

#include "core/model/cabinet/equipment_list_writer.h"

#include <vector>

namespace quimbel {
class ProductBase;
class TSchema;
class TSymbole;
} // namespace quimbel

namespace quimbel::zarvel {

/// Which symbols go to the cabinet editor, and how their views are known.
struct TransferChoice {
    bool fromProducts = false; ///< The views are the products' columns, else the symbols' own.
    bool onlyLocation = false; ///< Only the symbols of one location,
    QString location;          ///< this one, letter case ignored.
    bool indexed = false;      ///< Tags carry the product's position, for symbols with several.
};

/// One line of the transfer grid: a symbol, or one product of a symbol. A copy of what it shows,
/// which the document takes only when the grid is applied.
struct TransferRow {
    int symbol = 0;  ///< In the document's list.
    int product = 0; ///< From 1 in product mode; 0 for the symbol's own view.
    bool toPlace = true;
    QString location;
    QString viewFile;
    QString viewFolder;
    QString size;
    QString productClass;
    QString productCode;
};

/// The symbols and terminals whose view is to be placed, of the location chosen.
std::vector<int> listedSymbols(const TSchema& schema, const TransferChoice& choice);

/// One row a symbol, journalled with its view, its size, or a warning that it has neither.
std::vector<TransferRow> symbolRows(const TSchema& schema, const std::vector<int>& symbols);
/// One row a product of each symbol; size and view from the base when one is given, and errors
/// named in those cells when its class or code is not there.
std::vector<TransferRow> productRows(const TSchema& schema, const std::vector<int>& symbols,
                                     const ProductBase* base);

/// The grid's edits into the document's symbols. In product mode, a product index beyond the
/// symbol's products is ignored.
void applyRows(TSchema& schema, const std::vector<TransferRow>& rows, bool fromProducts);

/// The entries of the list file, in the order the file gives them, with the journal's account of
/// each.
std::vector<ListedEntry> listedEntries(const TSchema& schema, const std::vector<TransferRow>& rows,
                                       const TransferChoice& choice);

/// "Symbole ( Produit 2 => KM1-2 )" when indexing applies.
bool isIndexed(const TSchema& schema, const TransferRow& row, const TransferChoice& choice);

} // namespace quimbel::zarvel
