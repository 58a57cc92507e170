/*
 * Declares the painting of a cable entry and the placing of its text.
 */
#pragma once

#include "core/render/canvas/placed_text.h"

namespace quimbel {

class TEntreCable;

void paint(const PaintContext& context, const TEntreCable& entry);

PlacedText placedText(const PaintOptions& options, const TEntreCable& entry);

} // namespace quimbel
