#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class Picture;

/// Stretches a picture over a box of the model, in the context's colour mode. An SVG drawing may
/// keep its proportions instead, centred in the box.
void drawPicture(const PaintContext& context, const Picture& picture, const QRectF& box,
                 bool keepProportions);

} // namespace quimbel
