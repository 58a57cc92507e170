/*
 * Declares the painting of a terminal strip, whole by default.
 */
#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class TBornier;

void paint(const PaintContext& context, const TBornier& strip, Pass pass = Pass::Whole);

} // namespace quimbel
