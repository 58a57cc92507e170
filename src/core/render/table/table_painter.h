#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class TTableau;

/// The texts of the cells go with the graphics; only the title is a text.
void paint(const PaintContext& context, const TTableau& table, Pass pass = Pass::Whole);

} // namespace quimbel
