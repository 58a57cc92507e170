#pragma once

#include "cabinet_editor/tools/picking/cabinet_picker.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/tools/editing/target.h"

namespace quimbel::mokran {

/// What the handlers of the cabinet's own kinds of object are given.
using CabinetPick = BasicPick<CabinetHost, CabinetPicker>;

using MoveOrder = Handlers<CabinetHost, CabinetPicker, MoveTarget>;
using ClickOrder = Handlers<CabinetHost, CabinetPicker, Target>;

} // namespace quimbel::mokran
