#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// Texts, notes, drawings, curves and images.
void bindDrawingCommands(const Binder& bind);

} // namespace quimbel::zarvel
