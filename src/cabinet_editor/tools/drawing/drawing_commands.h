#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The shapes, the function block, the arrow, the curves and the reserved zone, each drawn by
/// two clicks.
void bindDrawingCommands(const Binder& bind);

} // namespace quimbel::mokran
