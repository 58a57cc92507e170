#pragma once

#include "core/model/cabinet/cabinet.h"

namespace quimbel::mokran {

// One object of each of the cabinet's own kinds, well apart on the first folio.

/// The coil KM1 stands at `coilTop`; `coilBody` is on its box, on the snap grid.
inline constexpr TPoint coilTop{4000, 4000};
inline constexpr TPoint coilBody{4600, 4800};
/// The terminal X1.1, whose first pin is at its top.
inline constexpr TPoint terminalTop{10000, 4000};

inline constexpr TPoint zoneTopLeft{4000, 12000};
inline constexpr TPoint zoneBottomRight{10000, 16000};
inline constexpr TPoint zoneText{4400, 12400};

inline constexpr TPoint textAnchor{14000, 4000};
/// The top-left corner of a note's icon.
inline constexpr TPoint notePosition{14000, 8000};

TArmoire laidOutCabinet();

} // namespace quimbel::mokran
