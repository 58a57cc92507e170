#pragma once

#include "symbol_editor/commands/bindings.h"

namespace quimbel::plenor {

/// The buttons of the drawing, editing, pin, placing and origin tools.
void bindToolCommands(const Binder& bind);

} // namespace quimbel::plenor
