#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

/// Paints the kinds of the context's order that lie on one folio, but not the sheet under them.
/// Nothing is drawn for a folio that the document does not have.
void paintFolio(const PaintContext& context, const FolioDocument& document, int folio);

} // namespace quimbel
