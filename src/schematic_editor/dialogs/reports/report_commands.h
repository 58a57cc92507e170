#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// The lists of wire numbers, markers and labels that the schematic's wiring gives.
void bindReportCommands(const Binder& bind);

} // namespace quimbel::zarvel
