#pragma once

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/picking/folio_picker.h"
#include "core/editor/tools/editing/target.h"

namespace quimbel::mokran {

/// What the handlers of the cabinet's own kinds of object are given.
using CabinetPick = BasicPick<CabinetHost, FolioPicker>;

using MoveOrder = Handlers<CabinetHost, FolioPicker, MoveTarget>;
using ClickOrder = Handlers<CabinetHost, FolioPicker, Target>;

} // namespace quimbel::mokran
