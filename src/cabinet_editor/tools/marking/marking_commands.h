#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// Highlights, the search, and what the cabinet holds.
void bindMarkingCommands(const Binder& bind);

} // namespace quimbel::mokran
