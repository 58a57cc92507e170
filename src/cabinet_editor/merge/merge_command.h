#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// Appending the folios of other cabinets.
void bindMergeCommands(const Binder& bind);

} // namespace quimbel::mokran
