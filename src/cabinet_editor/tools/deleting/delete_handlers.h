#pragma once

#include "cabinet_editor/tools/editing/cabinet_pick.h"

// The delete tool's handlers for the cabinet's own kinds of object.

namespace quimbel::mokran {

/// The left button puts its entry of the equipment list back among those to place, the right
/// one deletes the entry too.
std::optional<Target> deleteMountedSymbol(const CabinetPick& pick);
std::optional<Target> deleteReservedZone(const CabinetPick& pick);
/// Function blocks, arrows and dimensions, found where the cabinet draws them.
std::optional<Target> deleteCabinetCaptionedDrawing(const CabinetPick& pick);
/// A rail that carries symbols asks first whether they go with it.
std::optional<Target> deleteRail(const CabinetPick& pick);
std::optional<Target> deleteDuct(const CabinetPick& pick);

} // namespace quimbel::mokran
