#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The buttons that define a rail or a duct in its dialog, then place copies of it.
void bindRailDuctCommands(const Binder& bind);

} // namespace quimbel::mokran
