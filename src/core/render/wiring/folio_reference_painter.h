#pragma once

#include "core/render/canvas/placed_text.h"

namespace quimbel {

class TRenvoiFolio;

/// Paints the ends that lie on the context's folio, with the display settings of its document.
void paint(const PaintContext& context, const TRenvoiFolio& reference);

/// The text of end 1 or 2 that says where the wire goes on.
PlacedText placedText(const PaintOptions& options, const TRenvoiFolio& reference, int end);

} // namespace quimbel
