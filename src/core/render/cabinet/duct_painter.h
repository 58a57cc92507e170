#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class TGoulotte;

/// At the context's folio scale: the body, with a branded duct's two white bands, then the label
/// when it is visible. A duct that is neither level nor upright shows only its label.
void DessinerGoulotte(const PaintContext& context, const TGoulotte& duct);

} // namespace quimbel
