#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The object list, the revision list and the editor of every symbol.
void bindListCommands(const Binder& bind);

} // namespace quimbel::mokran
