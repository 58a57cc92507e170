#pragma once

#include "core/model/document/reports/report_columns.h"
#include "core/model/document/reports/symbol_columns.h"
#include "core/model/object/folio_set.h"
#include "core/model/symbol/list/symbol_filters.h"

#include <QStringList>

#include <array>
#include <optional>

namespace quimbel {

class ProductLookup;
class TTabStringZV;

/// Which symbols a bill of materials lists.
struct BillOfMaterialsFilter {
    TSetFolio folios;
    bool sansBroche = true;
    bool uneBroche = true;
    bool bornes = true;
    bool cables = true;
    bool entreeSortie = true;
    bool sansRefConstructeur = false;
    bool sansProduit = false;
    bool regrouperMaitresEsclaves = true;
    /// "Inclure uniquement les symboles suivants": location, maker, reference 1 and 2; a criterion
    /// in use holds its text. With none in use nothing is included.
    std::optional<std::array<std::optional<QString>, 4>> advanced;
};

struct SelectedSymbols {
    ConstSymbols listed;
    ConstSymbols withoutProduct; ///< Set aside by `sansProduit`.
};

/// The symbols to list, in the order of the document.
SelectedSymbols FiltrerSymboles(const FolioDocument& document, const BillOfMaterialsFilter& filter,
                                TModeGroupement grouping);

struct BillOfMaterialsSettings {
    BillOfMaterialsFilter filter;
    TModeGroupement grouping = TModeGroupement::mgSymbole;
    /// Content codes of `symbol_content`; the sorts are positions of `sortLabels`.
    ReportColumnsSettings columns;
    TSetAffPosition position;
    QString provisional;
    int truncation = 0;
    bool keepLinks = true;
    bool productBase = false; ///< The product base is in use, whether connected or not.
};

/// Writes into the journal the listed symbols whose product classes the base lacks, or that name
/// none.
void journalAbsentClasses(const FolioDocument& document, const ConstSymbols& listed,
                          const ProductLookup* products);

/// The sorts that a bill of materials offers, and the content code of each position.
QStringList sortLabels(bool withProducts);
int TypeTri(int position);

/// Whether a column, the quantity or a sort asks for the product base.
bool ChoixProduitUtilise(const BillOfMaterialsSettings& settings);

/// One row per listed symbol, per product reference of it, or per key of the quantity.
void Nomenclature(const FolioDocument& document, const BillOfMaterialsSettings& settings,
                  const GeneratorContext& context, TTabStringZV& report);

} // namespace quimbel
