#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// The bill of materials, the inputs and outputs, the revisions and the export of tables.
void bindReportCommands(const Binder& bind);

} // namespace quimbel::zarvel
