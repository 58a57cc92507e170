#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// The tools that mark wires: numbers, folio references and cable entries.
void bindMarkingCommands(const Binder& bind);

} // namespace quimbel::zarvel
