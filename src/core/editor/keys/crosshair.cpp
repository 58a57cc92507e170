/*
 * Marking a point that is already marked removes it, so no point is held or painted twice.
 */
#include "core/editor/keys/crosshair.h"

#include "core/render/folio/view_marks.h"

namespace quimbel {

void Crosshair::BasculerCroix(TPoint point)
{
    if (std::erase(points_, point) == 0)
        points_.push_back(point);
}

void Crosshair::paintOverlay(const PaintContext& context) const
{
    for (const TPoint point : points_)
        paintCrosshair(context, point);
}

} // namespace quimbel
