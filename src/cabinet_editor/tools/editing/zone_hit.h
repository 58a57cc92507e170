#pragma once

#include "cabinet_editor/tools/editing/cabinet_pick.h"

namespace quimbel {
class TZoneReserve;
} // namespace quimbel

namespace quimbel::mokran {

/// The first reserved zone of the visible folio whose text, corner or side is under the
/// pointer; the inside is no part of it.
Hit<TZoneReserve> ChercherBordZoneReserve(const CabinetPick& pick);
/// The first reserved zone of the visible folio that holds the pointer, its frame included.
Hit<TZoneReserve> ChercherZoneReserve(const CabinetPick& pick);

} // namespace quimbel::mokran
