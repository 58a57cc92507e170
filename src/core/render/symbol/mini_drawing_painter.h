/*
 * Declares how a symbol's mini drawing, text or figure, is painted.
 */
#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class TMiniDessin;

void paint(const PaintContext& context, const TMiniDessin& drawing);

} // namespace quimbel
