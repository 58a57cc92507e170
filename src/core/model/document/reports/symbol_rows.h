#pragma once

#include "core/model/document/reports/report_columns.h"
#include "core/model/document/reports/symbol_columns.h"
#include "core/model/symbol/list/symbol_filters.h"

#include <functional>

namespace quimbel {

class TTabStringZV;

/// How the rows of a report of symbols are made from the symbols it lists.
struct SymbolRowsRequest {
    const SymbolCells& cells;
    const ReportColumnsSettings& columns;
    TModeGroupement grouping = TModeGroupement::mgSymbole;
    /// The content code that a sort position stands for.
    std::function<int(int position)> sortCode;
    QStringList sortLabels;
    QStringList quantityLabels;
    QString sortTitle;
    /// Each product reference of a symbol (at least one) is a row of its own.
    bool rowPerProduct = false;
    /// Each product reference beyond the first counts as a symbol of its own.
    bool countPerProduct = false;
    /// Lists in the journal the symbols whose key of quantity is empty.
    bool reportEmptyKeys = false;
    int truncation = 0; ///< Reported in the journal when not 0.
};

/// Fills the report's rows: with a quantity column, one row per key of quantity, counted in one
/// pass; then sorted, and reversed if asked. The columns are set first.
void fillSymbolRows(const ConstSymbols& symbols, const SymbolRowsRequest& request,
                    TTabStringZV& report);

} // namespace quimbel
