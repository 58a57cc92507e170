#pragma once

#include "cabinet_editor/tools/editing/cabinet_pick.h"

// The modify tool's handlers for what the cabinet shows in its own way.

namespace quimbel::mokran {

/// The left button edits the text, or else the line style; the right one offers the order.
std::optional<Target> modifyCabinetCaptionedDrawing(const CabinetPick& pick);

} // namespace quimbel::mokran
