#pragma once

#include "core/editor/tools/format/object_info.h"
#include "schematic_editor/tools/editing/schematic_pick.h"

// The handlers of the information tool and of the format painter, for the wiring.

namespace quimbel::zarvel {

std::optional<ObjectInfo> junctionInfo(const SchematicPick& pick);
std::optional<ObjectInfo> numberInfo(const SchematicPick& pick);
std::optional<ObjectInfo> folioReferenceInfo(const SchematicPick& pick);
std::optional<ObjectInfo> wireInfo(const SchematicPick& pick);
std::optional<ObjectInfo> cableInfo(const SchematicPick& pick);
std::optional<ObjectInfo> cableEntryInfo(const SchematicPick& pick);
std::optional<ObjectInfo> cableDefinitionInfo(const SchematicPick& pick);
std::optional<ObjectInfo> stripInfo(const SchematicPick& pick);

} // namespace quimbel::zarvel
