#pragma once

#include "core/foundation/style/line_style.h"

namespace quimbel {

class TArc;
class TSymbole;

/// The parts of a symbol that a change of colour or of width reaches.
struct SymbolParts {
    bool Co = true;      ///< Outlines.
    bool Ar = true;      ///< Arcs.
    bool Cb = true;      ///< Curves.
    bool Zo = true;      ///< Drawing zones.
    bool TabRefC = true; ///< The lines of the cross-reference table.
    bool Te = true;      ///< Free texts.
};

void ModifierColor(TSymbole& symbol, TColor color, const SymbolParts& parts);
/// All the parts and, with `AvecTexte`, every other font.
void ModifierColor(TSymbole& symbol, TColor color, bool AvecTexte);
void ModifierColor_Arc(TSymbole& symbol, const TArc& model);
/// The table and the texts have no width to change.
void ModifierWidth(TSymbole& symbol, int width, const SymbolParts& parts = {});

void ModifierContourStyle(TSymbole& symbol, TStyloStyle style);
void ModifierArcStyle(TSymbole& symbol, TArcStyle style);
void ModifierArcStyle_Trait(TSymbole& symbol, TStyloStyle style);
void ModifierBezierStyle(TSymbole& symbol, TStyloStyle style);
void ModifierZoneStyle_Trait(TSymbole& symbol, TStyloStyle style);
void ModifierZoneStyle_Interieur(TSymbole& symbol, TBrushStyle style);
void ModifierZoneCouleur_Trait(TSymbole& symbol, TColor color);
void ModifierZoneCouleur_Interieur(TSymbole& symbol, TColor color);

/// The colour of its first line; black without any.
TColor Couleur(const TSymbole& symbol);

} // namespace quimbel
