#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// Views, undo and the view tools.
void bindViewCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::mokran
