#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The library's dialogs: the one that stays beside the cabinet, and the search.
void bindPlacingCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::mokran
