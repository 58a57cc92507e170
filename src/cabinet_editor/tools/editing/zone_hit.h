#pragma once

#include "cabinet_editor/tools/editing/cabinet_pick.h"

namespace quimbel::mokran {

/// The first reserved zone of the visible folio that holds the pointer, its frame included.
Hit<TZoneReserve> ChercherZoneReserveSousPointeur(const CabinetPick& pick);

} // namespace quimbel::mokran
