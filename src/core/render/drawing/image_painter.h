#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class TLogoQH;
class TImageAP;

/// With screen items, a picture whose file is missing shows as a frame with the file's name.
void paint(const PaintContext& context, const TLogoQH& logo);
void paint(const PaintContext& context, const TImageAP& background);

/// The frame alone, with the name of a missing file.
void CadreImage(const PaintContext& context, const TLogoQH& logo, TColor color);

} // namespace quimbel
