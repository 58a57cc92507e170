#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// The arranging of windows and bars, the journal, help, and the other programs of the suite.
void bindFrameCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::zarvel
