#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The print dialog, over the cabinet's own kinds of object.
void bindPrintCommands(const Binder& bind);

} // namespace quimbel::mokran
