#pragma once

#include "core/foundation/style/color.h"

#include <optional>

namespace quimbel {

class TSymbole;
class TZoneDessin;

/// Lays a plain rectangle under all the rest, as large as the symbol without its pins.
void AjouterFondSymbole(TSymbole& symbol, TColor color);
/// Makes a background of one drawing zone, as it is, or of all of them, each in its line colour.
void TransfererFondSymbole(TSymbole& symbol, const TZoneDessin& zone);
void TransfererFondSymbole(TSymbole& symbol);
/// Makes a drawing zone of a background again.
void RetirerFondSymbole(TSymbole& symbol, const TZoneDessin& zone);
void SupprimerTousFondSymbole(TSymbole& symbol);
void ModifierCouleurFond(TSymbole& symbol, TColor color);

bool ZoneDuFond(const TSymbole& symbol, const TZoneDessin& zone);
std::optional<TColor> CouleurFond(const TSymbole& symbol);

} // namespace quimbel
