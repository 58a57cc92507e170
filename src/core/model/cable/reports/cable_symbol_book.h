#pragma once

#include "core/model/cable/reports/cable_book.h"
#include "core/model/document/reports/symbol_columns.h"
#include "core/model/symbol/list/symbol_filters.h"

namespace quimbel {

class FolioDocument;

/// Which cable symbols the cable book from symbols lists.
struct CableSymbolBookFilter {
    TSetFolio folios;
    bool cables = true; ///< "Les symboles Câbles".
    /// "De nom commençant par", case counting.
    std::optional<QString> nameStart;
    bool sansProduit = false;
    bool sansRefConstructeur = false;
};

struct CableSymbolBookSettings {
    CableSymbolBookFilter filter;
    /// Content codes of `symbol_content`; the sorts are positions of the bill of materials'
    /// `sortLabels`, the quantity a position of `quantityLabels`.
    ReportColumnsSettings columns;
    TSetAffPosition position;
    QString provisional;
    int truncation = 0;
    DuplicateDesignators duplicates;
    bool productBase = false;
};

/// The cable symbols to list, in the order of the document.
ConstSymbols FiltrerSymbolesCables(const FolioDocument& document,
                                   const CableSymbolBookFilter& filter);

bool ChoixProduitUtilise(const CableSymbolBookSettings& settings);

/// One row per product reference of each listed cable symbol, at least one, or per key of the
/// quantity. Names carried by several symbols are found by hashing.
CableBookResult CarnetCablesSymboles(const FolioDocument& document,
                                     const CableSymbolBookSettings& settings,
                                     const GeneratorContext& context, TTabStringZV& report);

} // namespace quimbel
