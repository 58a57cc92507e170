#pragma once

#include "core/foundation/geometry/point.h"
#include "core/foundation/style/color.h"

#include <optional>

// What acts on many objects of a cabinet at once.

namespace quimbel {

class TArmoire;
class TSymbole;

/// Doubles or halves every object of the active folio, its background symbols included.
void Agrandir(TArmoire& cabinet, bool APlus);
/// Turns every object of every folio; the symbols then lay out their fields again.
void Tourner(TArmoire& cabinet, TPoint axis, int angle);
/// The box of what the active folio holds but its rails, ducts and reserved zones; nothing when
/// that is empty or reaches beyond the coordinates a page can have.
std::optional<TTaille> CalculerTaille(const TArmoire& cabinet);

void ModifierColorSymbole(TArmoire& cabinet, TColor color);
void ModifierColorSupport(TArmoire& cabinet, TColor color);
/// A symbol about to be placed on the active folio takes its scale.
void MettreSymboleAEchelleDuFolio(const TArmoire& cabinet, TSymbole& symbol);
bool SymboleALaPosition(const TArmoire& cabinet, int folio, TPoint position);

/// In hundredths of a millimetre, each at the scale of its folio.
double LongueurTotaleRails(const TArmoire& cabinet);
double LongueurTotaleGoulottes(const TArmoire& cabinet);

} // namespace quimbel
