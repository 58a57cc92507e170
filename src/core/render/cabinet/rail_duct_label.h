#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

struct TChamp;

/// The label of a rail or a duct. Its height is the font's, at every folio scale.
void DessinerChampRG(const PaintContext& context, const TChamp& label);

} // namespace quimbel
