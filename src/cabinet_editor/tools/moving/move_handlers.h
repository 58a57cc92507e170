#pragma once

#include "cabinet_editor/tools/editing/cabinet_pick.h"

// The move tool's handlers for the cabinet's own kinds of object.

namespace quimbel::mokran {

/// Taken by one click and put down by another, unless its pins would lie on another's.
std::optional<MoveTarget> moveMountedSymbol(const CabinetPick& pick);
/// Its text, or its frame by a side or a corner; the right button moves the whole zone.
std::optional<MoveTarget> moveReservedZone(const CabinetPick& pick);
/// Function blocks, arrows and dimensions, which keep the length that they show.
std::optional<MoveTarget> moveCabinetCaptionedDrawing(const CabinetPick& pick);
/// The shared handlers, with the words of the cabinet for circles and curves.
std::optional<MoveTarget> moveCabinetDrawing(const CabinetPick& pick);
std::optional<MoveTarget> moveCabinetTitleBlockDrawing(const CabinetPick& pick);
std::optional<MoveTarget> moveCabinetCurve(const CabinetPick& pick);

} // namespace quimbel::mokran
