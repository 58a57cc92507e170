#pragma once

#include "core/formats/cad/drawing.h"
#include "core/foundation/style/line_style.h"
#include "core/output/cad/cad_options.h"

#include <optional>

namespace quimbel {

/// The line types of both qualities: "fil_" and "ame_" followed by the name of each line style
/// that has a pattern, the dashes of the second twice as long for lines with widths.
std::vector<cad::LineType> cadLineTypes();

/// The name of the line type that a stroke of that style takes in that quality; none for the
/// custom dashes, which are drawn dash by dash.
std::optional<QString> cadLineType(TStyloStyle style, TQualite quality);

/// A stroke of a weight becomes a polyline of that width, as lines with widths are in the improved
/// quality; circles and arcs become polylines of bulged sides.
void widenStroke(cad::Entity& entity, double millimetresPerUnit);

} // namespace quimbel
