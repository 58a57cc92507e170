#pragma once

#include "core/foundation/geometry/point.h"
#include "core/render/paint_context.h"

namespace quimbel {

/// Places a symbol's extent in the middle of a box at 80 % of the size that would fill it; a
/// tiny symbol is drawn no larger than a third of the box's width per millimetre.
ViewTransform fitSymbolInCell(const TTaille& extent, const QRect& box);

} // namespace quimbel
