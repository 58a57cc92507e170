#pragma once

#include "core/foundation/geometry/point.h"

namespace quimbel {

/// `Hori` mirrors left and right about the vertical through the centre, else top and bottom.
void MiroirPoint(TPoint& point, TPoint centre, bool Hori);

/// A positive angle turns clockwise as seen on the sheet. Quarter turns are exact.
void TournerPoint(TPoint& point, TPoint centre, int degrees);

/// Multiplies (`Plus`) or divides by the factor.
void AgrandirEntier(int& value, bool Plus, double factor);
void AgrandirPoint(TPoint& point, bool Plus, double factor);
void AgrandirPointSens(TPoint& point, bool Plus, TDirHV direction, double factor);

TPoint MilieuDeuxPoints(TPoint p, TPoint q);

/// The vector of that length toward a side of the sheet; null for the other directions.
TPoint vectorToward(TSens direction, int length);

} // namespace quimbel
