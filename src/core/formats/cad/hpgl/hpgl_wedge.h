#pragma once

#include "core/formats/cad/entities.h"

#include <optional>
#include <vector>

namespace quimbel::cad {

/// The closed outline of a wedge (a slice of a disc) in page degrees, anticlockwise for a positive
/// sweep: the centre, then the arc from `start`. A whole turn or more is the circle alone. The arc
/// is true, or made of chords of the angle given, as a plotter fills a wedge.
std::vector<Vertex> wedgeOutline(QPointF centre, double radius, double start, double sweep,
                                 std::optional<double> chordDegrees = std::nullopt);

} // namespace quimbel::cad
