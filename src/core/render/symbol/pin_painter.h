#pragma once

#include "core/render/canvas/placed_text.h"

namespace quimbel {

class TBroche;
class TSymbole;

/// Without a symbol, a pin shows its name and its number, and marks of the usual size.
void paint(const PaintContext& context, const TBroche& pin, const TSymbole* symbol = nullptr);

/// Highlights a pin and points an arrow at it.
void DessinerBrochePrioritaire(const PaintContext& context, const TBroche& pin,
                               const TSymbole& symbol);

PlacedText placedName(const PaintOptions& options, const TBroche& pin);
PlacedText placedNumber(const PaintOptions& options, const TBroche& pin);

} // namespace quimbel
