#pragma once

#include "symbol_editor/commands/bindings.h"

namespace quimbel::plenor {

/// Refresh, previous view, whole symbol, rulers, undo, zoom box and hand.
void bindViewCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::plenor
