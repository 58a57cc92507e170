#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// Fills the three palette bars, keeps them as the options say, and binds their commands.
void addSymbolPalettes(const Binder& bind, TMDI& frame);

} // namespace quimbel::zarvel
