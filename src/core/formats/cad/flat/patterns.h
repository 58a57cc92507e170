#pragma once

#include "core/formats/cad/entities.h"

namespace quimbel::cad {

/// The dashes of a path, which starts `phase` into the pattern. A pattern that has no length, or
/// is too fine for the path to be told from a full line, leaves it whole.
QList<QPolygonF> dashesOf(const QPolygonF& path, const std::vector<double>& pattern, double scale,
                          double phase = 0);

/// The parts of a family of lines that lie inside closed loops; thinned out when absurdly dense.
QList<QPolygonF> hatchStrokes(const QList<QPolygonF>& loops, const HatchLine& line);

} // namespace quimbel::cad
