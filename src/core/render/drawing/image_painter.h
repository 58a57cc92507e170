#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class TCustomLogo;
class TImageAP;

/// With screen items, a picture whose file is missing shows as a frame with the file's name.
void paint(const PaintContext& context, const TCustomLogo& logo);
void paint(const PaintContext& context, const TImageAP& background);

} // namespace quimbel
