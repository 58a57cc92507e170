#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class TFolioMK;

/// The folio's mounting plate at the context's folio scale, moved by `offset`: its outline, then
/// its holes or slots. Only the first nature of each family draws; the others draw nothing.
void DessinerSupportFolioMK(const PaintContext& context, const TFolioMK& folio, TPoint offset = {});

/// Where the plate's top-left corner lies at that scale, before any offset.
TPoint plateCorner(const TFolioMK& folio, double scale);

} // namespace quimbel
