#pragma once

#include "core/editor/view/snap_table.h"

namespace quimbel::mokran {

/// The index of the snap step that a stored step outside the table falls back on: 2 mm.
inline constexpr int usualSnapIndex = 1;

/// Six steps in millimetres, five in inches, then the user's two own steps, in hundredths of a
/// millimetre.
SnapTable cabinetSnapTable(double personal1, double personal2);

} // namespace quimbel::mokran
