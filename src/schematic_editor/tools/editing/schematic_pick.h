#pragma once

#include "core/editor/tools/editing/target.h"
#include "schematic_editor/picking/schematic_picker.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

/// What the handlers of Zarvel's own kinds of object are given.
using SchematicPick = BasicPick<SchematicHost, SchematicPicker>;

} // namespace quimbel::zarvel
