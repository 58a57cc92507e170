#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

/// Paints an object of any kind with that kind's painter, for ghosts and highlights. Of a folio
/// reference, only the ends that lie on the context's folio are drawn.
void paint(const PaintContext& context, const TVisible& object);

} // namespace quimbel
