#pragma once

#include "core/formats/cad/entities.h"
#include "core/foundation/style/line_style.h"

namespace quimbel {

/// The pattern lines of a brush's hatch: level, upright or slanting lines 2 mm apart, or both of
/// a pair for the crossed brushes; none for the others.
std::vector<cad::HatchLine> MotifHachure(TBrushStyle style);

} // namespace quimbel
