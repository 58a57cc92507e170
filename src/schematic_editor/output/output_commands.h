#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// Printing and exporting.
void bindOutputCommands(const Binder& bind);

} // namespace quimbel::zarvel
