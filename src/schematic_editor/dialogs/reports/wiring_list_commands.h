#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// The list of wire numbers, and the marker and label files, of a schematic's wiring.
void bindWiringListCommands(const Binder& bind);

} // namespace quimbel::zarvel
