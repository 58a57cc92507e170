#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// The choice of the types with which wires and cables are drawn.
void bindConductorCommands(const Binder& bind);

} // namespace quimbel::zarvel
