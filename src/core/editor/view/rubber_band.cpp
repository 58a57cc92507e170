/*
 * Draws the drag rectangle in pixels, with a thin border and a faint fill of the same blue.
 */
#include "core/editor/view/rubber_band.h"

#include "core/render/paint_context.h"

#include <QPainter>

namespace quimbel {

void paintRubberBand(const PaintContext& context, const QRectF& box)
{
    const QColor border(0x25, 0x74, 0xD0);
    const QColor fill(0x25, 0x74, 0xD0, 28);
    const QPointF pixelCentre(0.5, 0.5);

    QPainter& painter = context.painter();
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    // Whole pixels shifted by half a pixel put the border on pixel centres.
    painter.drawRect(QRectF(context.view().map(box).toRect()).translated(pixelCentre));
}

} // namespace quimbel
