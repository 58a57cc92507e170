#pragma once

#include "core/foundation/geometry/point.h"

#include <vector>

namespace quimbel::plenor {

/// Corners in drawing order, in model units. An odd size loses one hundredth when centred.
std::vector<TPoint> rectangleCorners(TPoint origin, int width, int height, bool centred);
/// On the circle of that diameter around the origin, the first at `rotation` degrees (Y down).
std::vector<TPoint> hexagonCorners(TPoint origin, double diameterMillimetres, int rotation);

} // namespace quimbel::plenor
