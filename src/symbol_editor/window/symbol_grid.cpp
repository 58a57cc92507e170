/*
 * Draws the grid as ruled paper in window pixels, in two passes from the same starting point, so
 * that each step line covers the quarter line beneath it.
 */
#include "symbol_editor/window/symbol_grid.h"

#include "core/editor/view/viewport.h"

#include <QPainter>

#include <cmath>

namespace quimbel::plenor {

namespace {

const QColor stepLine(255, 224, 176);
const QColor quarterLine(255, 244, 240);
constexpr int quarters = 4;
constexpr double closestSpacing = 2;

} // namespace

void paintMillimetrePaper(QPainter& painter, const Viewport& view, const QRectF& area)
{
    // Never under 2 pixels, which also bounds the number of lines and keeps the loops below from
    // standing still on a zero step.
    const double step = std::max(closestSpacing, view.PasGrille * view.scale());
    const QPointF anchor = view.ModeleVersEcran({0, 0});
    // Starts on the last grid line at or before the edge. With the model's corner at 130, a step
    // of 40 and the edge at 0, floor(-3.25) is -4, so the first line is at -30.
    const double firstX = anchor.x() + std::floor((area.left() - anchor.x()) / step) * step;
    const double firstY = anchor.y() + std::floor((area.top() - anchor.y()) / step) * step;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int pass = 0; pass < 2; ++pass) {
        const bool steps = pass == 1; // Step lines over the quarter lines.
        painter.setPen(QPen(steps ? stepLine : quarterLine, 1));
        const double spacing = steps ? step : step / quarters;
        // Only the drawn position is rounded, not x itself, so rounding errors do not add up
        // across the window.
        for (double x = firstX; x <= area.right(); x += spacing)
            painter.drawLine(QPointF(std::round(x), area.top()),
                             QPointF(std::round(x), area.bottom()));
        for (double y = firstY; y <= area.bottom(); y += spacing)
            painter.drawLine(QPointF(area.left(), std::round(y)),
                             QPointF(area.right(), std::round(y)));
    }
    painter.restore();
}

} // namespace quimbel::plenor
