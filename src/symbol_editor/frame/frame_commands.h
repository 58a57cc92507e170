#pragma once

#include "symbol_editor/commands/bindings.h"

namespace quimbel::plenor {

/// Windows, bars, help, the information dialog and the other programs of the suite.
void bindFrameCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::plenor
