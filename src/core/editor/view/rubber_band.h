#pragma once

#include <QRectF>

namespace quimbel {

class PaintContext;

/// The rectangle, in the model, that the user is dragging to select or to zoom.
void paintRubberBand(const PaintContext& context, const QRectF& box);

} // namespace quimbel
