#pragma once

#include "core/model/cable/reports/cable_book_columns.h"
#include "core/model/cable/reports/repeated_designators.h"
#include "core/model/document/reports/report_columns.h"
#include "core/model/object/folio_set.h"
#include "core/model/object/object_list.h"

#include <optional>

namespace quimbel {

class TTabStringZV;

/// Which cable definitions a cable book lists.
struct CableBookFilter {
    TSetFolio folios;
    bool definitions = true; ///< "Les câbles ( Définition )".
    /// "De repère commençant par": a designator's first character, case counting.
    std::optional<QString> designatorStart;
    bool withoutProduct = false; ///< Leaves out the definitions that name no product.
};

/// What to do with a designator that several definitions carry.
struct DuplicateDesignators {
    bool warn = false;
    bool stop = false;
};

struct CableBookSettings {
    CableBookFilter filter;
    /// Content codes of `cable_content`; the sorts are positions of `cableSortLabels`, the
    /// quantity a position of `cableQuantityLabels`.
    ReportColumnsSettings columns;
    TSetAffPosition position;
    QString provisional;
    int truncation = 0;
    /// "Fusionner les brins d’un même repère sur 1 ligne".
    bool mergeCores = false;
    DuplicateDesignators duplicates;
    CableBaseColumns base;
    std::array<QString, 6> fieldNames;
};

/// The definitions to list, in the order of the schematic.
Selection<const TDefCable> FiltrerDefCables(const TSchema& schema, const CableBookFilter& filter);

/// Writes each designator that several definitions carry into the journal, in the list's order of
/// their first definitions, each with its definitions in the list's order. Gives their number.
int JournalDoublonsRepere(const RepeatedDesignators& repeated);

/// Whether a column or a sort shows what the base holds.
bool ChoixProduitUtilise(const CableBookSettings& settings);

struct CableBookResult {
    /// Designators carried by several definitions, when they were looked for.
    int duplicates = 0;
    /// "Stopper la génération du carnet" found some: the report has no row.
    bool stopped = false;
};

/// One row per listed definition, per product reference of it with the base, per designator
/// with its cores merged, or per key of the quantity: each counted and merged in one pass.
CableBookResult CarnetCablesDefinition(const TSchema& schema, const CableBookSettings& settings,
                                       const GeneratorContext& context, const CableLookup* base,
                                       TTabStringZV& report);

} // namespace quimbel
