#pragma once

#include "core/editor/picking/folio_picker.h"

#include <functional>

namespace quimbel::mokran {

class CabinetHost;

/// "Modifier le symbole...": the symbol's own dialog, with the pin under the pointer.
using SymbolModifier = std::function<void(CabinetHost&, const SymbolHit&)>;

/// The pop-up of a mounted symbol: the shared entries, and the cabinet's own.
void MenuSymbole(CabinetHost& host, const SymbolHit& hit, const SymbolModifier& modify);

/// "Remplacer le symbole...": gives a mounted symbol the drawing of one that the user picks, at
/// the folio's scale, and offers to follow it in the equipment list.
void RemplacerSymbole(CabinetHost& host, const TSymbole& symbol);

/// "Centrer l'origine du symbole".
void CentrerOrigine(CabinetHost& host, const TSymbole& symbol);

/// "Mettre devant" draws the symbol over the others, "Mettre derrière" under them.
void MenuContextuelSymDevantDerriere(CabinetHost& host, const TSymbole& symbol, bool inFront);

} // namespace quimbel::mokran
