#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// The method that numbers wires, and the names and links of symbols.
void bindNumberingCommands(const Binder& bind);

} // namespace quimbel::zarvel
