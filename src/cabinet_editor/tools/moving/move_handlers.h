#pragma once

#include "cabinet_editor/tools/editing/cabinet_pick.h"

// The move tool's handlers for the cabinet's own kinds of object.

namespace quimbel::mokran {

/// Taken by one click and put down by another, unless its pins would lie on another's.
std::optional<MoveTarget> moveMountedSymbol(const CabinetPick& pick);
/// Its text, or its frame by a side or a corner; the right button moves the whole zone.
std::optional<MoveTarget> moveReservedZone(const CabinetPick& pick);

} // namespace quimbel::mokran
