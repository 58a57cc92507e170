#pragma once

#include "cabinet_editor/tools/picking/cabinet_picker.h"
#include "cabinet_editor/window/cabinet_host.h"

namespace quimbel::mokran {

using MoveOrder = Handlers<CabinetHost, CabinetPicker, MoveTarget>;
using ClickOrder = Handlers<CabinetHost, CabinetPicker, Target>;

} // namespace quimbel::mokran
