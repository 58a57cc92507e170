#pragma once

#include "symbol_editor/commands/bindings.h"

namespace quimbel::plenor {

/// The frame's commands that open the dialogs of the symbol's drawing, texts and lists.
void bindObjectDialogCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::plenor
