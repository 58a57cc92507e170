#pragma once

#include "core/render/canvas/placed_text.h"

namespace quimbel {

class TDefCable;

void paint(const PaintContext& context, const TDefCable& cable);

/// With the values of their links. Fields count from 1.
PlacedText placedDesignator(const PaintOptions& options, const TDefCable& cable);
PlacedText placedField(const PaintOptions& options, const TDefCable& cable, int field);

} // namespace quimbel
