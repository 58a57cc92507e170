#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// The commands on folios, their pages and their title blocks.
void bindFolioCommands(const Binder& bind);

} // namespace quimbel::zarvel
