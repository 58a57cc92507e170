#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// Texts, text zones, notes and tables: each asks for its object, then places copies of it.
void bindTextCommands(const Binder& bind);

} // namespace quimbel::mokran
