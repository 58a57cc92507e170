#pragma once

#include "core/render/document_painters.h"
#include "core/render/paint_context.h"

namespace quimbel {

/// Paints the kinds of the context's order that lie on one folio, but not the sheet under them.
/// Nothing is drawn for a folio that the document does not have.
void paintFolio(const PaintContext& context, const FolioDocument& document, int folio);

/// The same for the layers under an editor's grid or over it, in the document's own order.
void paintFolioLayers(const PaintContext& context, const FolioDocument& document, int folio,
                      FolioLayers layers);

} // namespace quimbel
