#pragma once

#include "core/model/document/reports/report_columns.h"
#include "core/model/document/reports/symbol_columns.h"
#include "core/model/object/folio_set.h"
#include "core/model/symbol/list/symbol_filters.h"

namespace quimbel {

class TTabStringZV;

/// Which input and output symbols are listed.
struct InputOutputFilter {
    TSetFolio folios;
    bool entreeSortie = true; ///< Without it nothing is listed.
    bool sansRefConstructeur = false;
    bool sansProduit = false;
};

ConstSymbols FiltrerEntreeSortie(const FolioDocument& document, const InputOutputFilter& filter);

/// What the columns of the list offer: codes 1 to 24, or to 41 with the product base.
int NbTypeColonneES(bool productBase);
QStringList sortLabelsES(bool productBase);
/// The content code of a sort position: "Folio ( Nom )" sorts by the folio's name.
int TypeTriES(int position);
QStringList quantityLabelsES(bool productBase);

/// The texts of the list's cells: the stored texts, links to workbooks included.
SymbolCells inputOutputCells(const FolioDocument& document, const GeneratorContext& context,
                             TSetAffPosition position, const QString& provisional);

struct InputOutputSettings {
    InputOutputFilter filter;
    ReportColumnsSettings columns;
    TSetAffPosition position;
    QString provisional;
    int truncation = 0;
    bool productBase = false;
};

/// One row per product reference of each listed symbol, at least one, whether or not the base is
/// in use; with a quantity column, one row per key.
void ListeEntreeSortie(const FolioDocument& document, const InputOutputSettings& settings,
                       const GeneratorContext& context, TTabStringZV& report);

} // namespace quimbel
