#pragma once

#include "cabinet_editor/tools/editing/cabinet_pick.h"

// The delete tool's handlers for the cabinet's own kinds of object.

namespace quimbel::mokran {

/// The left button puts its entry of the equipment list back among those to place, the right
/// one deletes the entry too.
std::optional<Target> deleteMountedSymbol(const CabinetPick& pick);
std::optional<Target> deleteReservedZone(const CabinetPick& pick);

} // namespace quimbel::mokran
