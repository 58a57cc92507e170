#pragma once

#include "core/model/folio/folio.h"
#include "core/model/symbol/symbol.h"

#include <QString>

class QWidget;

namespace quimbel {

/// Asks where to save `symbol` as a symbol file, `fileName` first, and writes it there.
void saveSymbolFile(QWidget* dialog, const TSymbole& symbol, const QString& fileName);

/// Makes `symbol` the folio's support symbol in `slot`, shown and fixed at `origin`.
TSymboleSupport& placeSupportSymbol(TFolio& folio, int slot, const TSymbole& symbol, TPoint origin);

} // namespace quimbel
