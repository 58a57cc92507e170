/*
 * Builds a closed rounded-rectangle path, capping the radius at half the shorter side so that
 * neighbouring arcs cannot overlap.
 */
#include "core/model/drawing/rounded_corners.h"

#include <algorithm>

namespace quimbel {

QPainterPath CheminRectangleArrondi(const QRectF& rectangle, double radius)
{
    const QRectF box = rectangle.normalized();
    const double fitting = std::min({radius, box.width() / 2, box.height() / 2});
    QPainterPath path;
    path.addRoundedRect(box, fitting, fitting);
    return path;
}

} // namespace quimbel
