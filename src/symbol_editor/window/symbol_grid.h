#pragma once

#include <QRectF>

class QPainter;

namespace quimbel {
struct Viewport;
}

namespace quimbel::plenor {

/// Millimetre paper: a line at every grid step, and fainter ones at its quarters.
void paintMillimetrePaper(QPainter& painter, const quimbel::Viewport& view, const QRectF& area);

} // namespace quimbel::plenor
