#pragma once

#include "core/editor/host/extension.h"
#include "core/foundation/geometry/point.h"

#include <vector>

namespace quimbel {

/// Guide lines through points of the user's choice, shown on every folio.
class Crosshair : public Extension {
public:
    /// Marks the point, or removes its mark.
    void BasculerCroix(TPoint point);
    void clear() { points_.clear(); }

    const std::vector<TPoint>& points() const { return points_; }

    void paintOverlay(const PaintContext& context) const override;

private:
    std::vector<TPoint> points_;
};

} // namespace quimbel
