#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// The information tool, the format painter, and showing or hiding the texts of symbols.
void bindFormatCommands(const Binder& bind);

} // namespace quimbel::zarvel
