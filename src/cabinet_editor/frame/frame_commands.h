#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The window, display and Tools menus.
void bindFrameCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::mokran
