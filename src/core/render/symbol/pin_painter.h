#pragma once

#include "core/render/canvas/placed_text.h"

namespace quimbel {

class TBroche;
class TSymbole;
struct TDivers;

/// Without a symbol, a pin shows its name and its number, and marks of the usual size.
void paint(const PaintContext& context, const TBroche& pin, const TSymbole* symbol = nullptr);

/// Its end square, line and marks. False when its texts are not to be shown: the symbol hides
/// the pin, or the ink is not the normal one.
bool paintPinBody(const PaintContext& context, const TBroche& pin, const TSymbole* symbol);
/// Which texts a pin of that symbol shows, and the size of its marks.
const TDivers& pinDisplayOf(const TSymbole* symbol);
/// The name, with the bar of a negated pin over it unless `barred` is false.
void DessinerNomBroche(const PaintContext& context, const TBroche& pin, bool barred = true);

/// Highlights a pin and points an arrow at it.
void DessinerBrochePrioritaire(const PaintContext& context, const TBroche& pin,
                               const TSymbole& symbol);

PlacedText placedName(const PaintOptions& options, const TBroche& pin);
PlacedText placedNumber(const PaintOptions& options, const TBroche& pin);

} // namespace quimbel
