#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The block buttons, and the part clipboard of the Edit menu that all the frame's windows share.
void bindBlockCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::mokran
