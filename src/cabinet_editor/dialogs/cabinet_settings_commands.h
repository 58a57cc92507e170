#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The cabinet's preferences and plate, and the line style of new drawings.
void bindCabinetSettingsCommands(const Binder& bind);

} // namespace quimbel::mokran
