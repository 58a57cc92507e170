#pragma once

#include "core/foundation/geometry/point.h"

namespace quimbel {

/// Chooses the bend of a route being drawn from a point to the mouse.
///
/// The choice has inertia: it follows the side from which the mouse came, so that the route does
/// not flip each time the mouse crosses the diagonal.
class DrawingConstraint {
public:
    /// The bend of a route made of a horizontal and a vertical segment.
    TPoint ContraindreHoriVerti(TPoint origin, TPoint point);
    /// The bend of a route made of a straight and a 45-degree segment.
    TPoint PointCoude45(TPoint origin, TPoint point);

    /// For a single segment: as above, but the point itself when the first leg has no length.
    TPoint straightEnd(TPoint origin, TPoint point);
    TPoint straightOr45End(TPoint origin, TPoint point);

private:
    void follow(TPoint move);

    bool HoriSiPlutotHori = false;
    bool HoriSiPlutotVerti = false;
};

/// 2 mm from `origin` toward `point`, along the dominant axis.
TPoint DecalerDe200VersPoint(TPoint origin, TPoint point);

} // namespace quimbel
