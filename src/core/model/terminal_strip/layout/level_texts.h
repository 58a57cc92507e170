#pragma once

#include "core/foundation/style/font.h"

#include <vector>

namespace quimbel {

class TBornier;

/// The names and positions that the levels of a strip show, for whatever draws or exports them.
std::vector<TChamp> levelTexts(const TBornier& strip);

} // namespace quimbel
