#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// Zoom, scrolling, the origin, Escape and undo.
void bindViewCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::zarvel
