#pragma once

#include "core/model/symbol/symbol.h"
#include "symbol_editor/import/import_settings.h"

namespace quimbel::plenor {

/// Places a symbol just imported: its drawing from (800, 800), field 1 beside it and the others
/// under that one, its origin in its middle; then the looks that the page "Avancé" asks for.
void finishImportedSymbol(TSymbole& symbol, const CadFinishing& finishing);

/// What a batch run gives each of its symbols.
struct BatchLooks {
    QString designator = QStringLiteral("Abr");
    /// A cabinet view with a plain background of that colour; none for a plain symbol.
    std::optional<TColor> cabinetBackground;
};

/// After `finishImportedSymbol`: the fields under the drawing, its origin at its left edge.
void finishBatchSymbol(TSymbole& symbol, const BatchLooks& looks);

} // namespace quimbel::plenor
