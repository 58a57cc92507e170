#pragma once

#include "core/foundation/geometry/point.h"

#include <QRect>

namespace quimbel::plenor {

/// How a preview fits a drawing of that extent in a box: device units per model unit, and where
/// the drawing's top left corner falls. A flat extent counts as 50 units across.
struct PreviewFit {
    double scale;
    QPointF origin;
};
PreviewFit fitPreview(const TTaille& extent, const QRect& box);

/// From now on, file choosers preview symbol files (".xsy"), block files (".pnbl") and the SVG
/// drawings that a symbol may show.
void registerSymbolPreviews();

} // namespace quimbel::plenor
