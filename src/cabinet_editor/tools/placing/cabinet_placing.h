#pragma once

#include "core/editor/library/item_drag.h"
#include "core/editor/tools/symbol/symbol_tool.h"

namespace quimbel {
class FolioWindow;
class TArmoire;
} // namespace quimbel

namespace quimbel::mokran {

class CabinetHost;

/// Whether the symbol's box overlaps a reserved zone of its folio.
bool SymboleSurZoneReserve(const TArmoire& cabinet, const TSymbole& symbol);

/// What a cabinet adds to the placing of a symbol from `origin`: the question before a reserved
/// zone, and the name of the options for what comes from the library or the symbol list.
SymbolPlacing cabinetPlacing(CabinetHost& host, DragOrigin origin);

/// Starts placing a symbol of the library, or of a palette, at the scale of the active folio.
void placeFromLibrary(CabinetHost& host, TSymbole symbol, int size, DragOrigin origin);

/// Starts placing a symbol that the caller prepared at the active folio's scale, as a drop from
/// a list does: with the cabinet's checks and its own tag. `settle` runs within the placing's
/// undo step, on the copy just placed: a list marks its entry placed there.
void placePreparedSymbol(CabinetHost& host, TSymbole symbol,
                         std::function<void(TArmoire&, const TSymbole&)> settle = {});

/// Lets symbols and pictures be dragged onto the window: a symbol takes the folio's
/// scale when it comes from the library or the explorer; the lists of the cabinet already have it.
void acceptLibraryDrops(CabinetHost& host, FolioWindow& window);

} // namespace quimbel::mokran
