#pragma once

#include "core/render/canvas/placed_text.h"

namespace quimbel {

class TDessinDaT;
class TDessinDsT;
struct TTraitStyle;

void paint(const PaintContext& context, const TDessinDsT& drawing);
void paint(const PaintContext& context, const TDessinDaT& drawing, Pass pass = Pass::Whole);

PlacedText placedText(const PaintOptions& options, const TDessinDaT& drawing);

/// The sample that style dialogs show: a line in that pattern and colour, under its width.
void DessinerApercuTrait(QPainter& painter, const QRect& box, const TTraitStyle& style);

} // namespace quimbel
