#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class FolioBlock;

/// Paints a block, as a ghost or a preview: its objects, then on request those that it took from
/// the title block and from the frame. The context's document, if any, styles folio references.
void DessinerExt(const PaintContext& context, const FolioBlock& block, bool withTitleBlock = true,
                 bool withFrame = false);

} // namespace quimbel
