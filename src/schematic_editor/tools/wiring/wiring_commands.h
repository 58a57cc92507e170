/*
 * Declares the function that ties the wiring commands to their tools.
 */
#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

void bindWiringCommands(const Binder& bind);

} // namespace quimbel::zarvel
