#pragma once

#include "core/foundation/options/symbol_palette.h"

namespace quimbel::mokran {

/// The buttons of the three palette bars, until the user gives them files of their own.
const std::array<T15OptionBtn, 3>& builtInPalettes();

} // namespace quimbel::mokran
