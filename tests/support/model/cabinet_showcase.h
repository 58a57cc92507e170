#pragma once

#include "core/model/cabinet/cabinet.h"

namespace quimbel {

/// Three landscape A4 folios at the given scale, one for each plate that draws something more
/// than its outline: perforated with two columns by one row left out at each corner, slotted in
/// line, slotted and staggered. Each holds the three kinds of rail, the three kinds of duct with
/// their labels, two reserved zones and mounted equipment.
TArmoire cabinetShowcase(double scale);

/// That many folios at a tenth, each with a perforated plate of 1 by 2 m and 40 symbols.
TArmoire perforatedCabinet(int folioCount);

} // namespace quimbel
