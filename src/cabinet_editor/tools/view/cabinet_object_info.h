#pragma once

#include "cabinet_editor/tools/picking/cabinet_picker.h"
#include "core/editor/tools/format/object_info.h"

// The information and format-painter rows of the cabinet's own objects.

namespace quimbel::mokran {

std::optional<ObjectInfo> railInfo(const CabinetPick& pick);
std::optional<ObjectInfo> ductInfo(const CabinetPick& pick);
/// Its line style and its font are copied.
std::optional<ObjectInfo> reservedZoneInfo(const CabinetPick& pick);

} // namespace quimbel::mokran
