#pragma once

#include <QPainterPath>

namespace quimbel {

/// A closed outline with circular corners, which shrink when a side is too short for them.
QPainterPath CheminRectangleArrondi(const QRectF& rectangle, double radius);

} // namespace quimbel
