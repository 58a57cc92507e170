#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The program's options, the cabinet's preferences and plate, and the line style of new drawings.
void bindCabinetSettingsCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::mokran
