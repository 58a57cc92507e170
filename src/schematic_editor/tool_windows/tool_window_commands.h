#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// Docks the four tool windows, and binds the commands that show them.
void bindToolWindowCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::zarvel
