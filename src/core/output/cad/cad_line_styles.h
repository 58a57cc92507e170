#pragma once

#include "core/formats/cad/entities.h"

namespace quimbel {

/// A stroke of a weight becomes a polyline of that width, as lines with widths are in the improved
/// quality; circles and arcs become polylines of bulged sides.
void widenStroke(cad::Entity& entity, double millimetresPerUnit);

} // namespace quimbel
