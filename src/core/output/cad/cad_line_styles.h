#pragma once

#include "core/formats/cad/entities.h"

namespace quimbel {

/// A stroke of a weight becomes a polyline of that width, as lines with widths are in the improved
/// quality; circles and arcs become polylines of bulged sides.
void widenStroke(cad::Entity& entity, double millimetresPerUnit);

/// The point of a circle at that angle, in degrees counter-clockwise from the X axis.
QPointF onCircle(QPointF centre, double radius, double degrees);

/// Counter-clockwise from `start`, as CAD arcs run: one bulged side, or two for a full circle.
cad::Polyline arcPolyline(const cad::Arc& arc, double width);

} // namespace quimbel
