#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// The move, modify and delete tools.
void bindEditingCommands(const Binder& bind);

} // namespace quimbel::zarvel
