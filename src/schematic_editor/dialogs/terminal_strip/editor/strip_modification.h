#pragma once

#include "schematic_editor/tools/editing/schematic_pick.h"

namespace quimbel::zarvel {

/// The modify tool's handler for terminal strips: a press opens the strip editor, a right press on
/// its tab "Avancé".
std::optional<Target> modifyStrip(const SchematicPick& pick);

} // namespace quimbel::zarvel
