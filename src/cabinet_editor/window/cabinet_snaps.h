#pragma once

#include "core/editor/view/snap_table.h"

namespace quimbel::mokran {

struct TAGPerso;

/// The steps of the cabinet editor that are the same for every user.
inline constexpr std::array<double, 11> cabinetSnapSteps = {400, 200, 100,  50,    25,    10,
                                                            254, 127, 63.5, 31.75, 15.875};

/// Six steps in millimetres, five in inches, then the user's two, in the language of the moment.
SnapTable cabinetSnapTable(const TAGPerso& personal);
/// With the steps of the options in force.
SnapTable cabinetSnapTable();

} // namespace quimbel::mokran
