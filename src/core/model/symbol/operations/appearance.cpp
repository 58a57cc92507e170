/*
 * Restyles the drawn parts of a symbol in place and reads one colour back. ModifierColor and
 * ModifierWidth can reach several kinds of part in one call, with SymbolParts to choose them and
 * changeIfChosen to apply a small lambda to each list. The other modifiers walk a single list and
 * touch only its line or its fill.
 */
#include "core/model/symbol/operations/appearance.h"

#include "core/model/object/fonts.h"
#include "core/model/symbol/symbol.h"

#include <algorithm>

namespace quimbel {

namespace {

// `change` gets each element by reference and must alter it there. Being generic, one lambda
// serves lists of different types that share the members it names.
void changeIfChosen(bool chosen, auto& parts, const auto& change)
{
    if (chosen)
        std::ranges::for_each(parts, change);
}

} // namespace

void ModifierColor(TSymbole& symbol, TColor color, const SymbolParts& parts)
{
    const auto paintLine = [color](auto& part) { part.Color = color; };
    // Line and fill take the same colour, so an arc or zone that had two colours ends up with one.
    const auto paintShape = [color](auto& part) {
        part.Trait.Color = part.Interieur.Color = color;
    };
    changeIfChosen(parts.Co, symbol.LCo, paintLine);
    changeIfChosen(parts.Ar, symbol.LAr, paintShape);
    changeIfChosen(parts.Cb, symbol.LCb, paintLine);
    changeIfChosen(parts.Zo, symbol.LZo, paintShape);
    changeIfChosen(parts.Te, symbol.LTe, [color](TTexte& text) { text.Police.Color = color; });
    if (parts.TabRefC)
        symbol.RefCroise.Tableau.Trait.ColorT = color;
}

void ModifierColor(TSymbole& symbol, TColor color, bool AvecTexte)
{
    // A default SymbolParts has all its flags on, so the free texts change colour even when
    // `AvecTexte` is false.
    ModifierColor(symbol, color, SymbolParts());
    if (AvecTexte)
        symbol.visitFonts([color](const FontUse& use) { use.Police.Color = color; });
}

void ModifierColor_Arc(TSymbole& symbol, const TArc& model)
{
    // Keeps the model's line and fill colours apart, where ModifierColor would make them one. The
    // model may be an arc of this same symbol, as it then just receives its own colours.
    for (TArc& arc : symbol.LAr) {
        arc.Trait.Color = model.Trait.Color;
        arc.Interieur.Color = model.Interieur.Color;
    }
}

// `TabRefC` and `Te` are not looked at here.
void ModifierWidth(TSymbole& symbol, int width, const SymbolParts& parts)
{
    const auto widenLine = [width](auto& part) { part.Width = width; };
    const auto widenShape = [width](auto& part) { part.Trait.Width = width; };
    changeIfChosen(parts.Co, symbol.LCo, widenLine);
    changeIfChosen(parts.Ar, symbol.LAr, widenShape);
    changeIfChosen(parts.Cb, symbol.LCb, widenLine);
    changeIfChosen(parts.Zo, symbol.LZo, widenShape);
}

void ModifierContourStyle(TSymbole& symbol, TStyloStyle style)
{
    for (TContour& contour : symbol.LCo)
        contour.Style = style;
}

// Sets the style of the fill; the line's style is left to ModifierArcStyle_Trait.
void ModifierArcStyle(TSymbole& symbol, TArcStyle style)
{
    for (TArc& arc : symbol.LAr)
        arc.Interieur.Style = style;
}

void ModifierArcStyle_Trait(TSymbole& symbol, TStyloStyle style)
{
    for (TArc& arc : symbol.LAr)
        arc.Trait.Style = style;
}

void ModifierBezierStyle(TSymbole& symbol, TStyloStyle style)
{
    for (TCourbe& curve : symbol.LCb)
        curve.Style = style;
}

void ModifierZoneStyle_Trait(TSymbole& symbol, TStyloStyle style)
{
    for (TZoneDessin& zone : symbol.LZo)
        zone.Trait.Style = style;
}

void ModifierZoneStyle_Interieur(TSymbole& symbol, TBrushStyle style)
{
    for (TZoneDessin& zone : symbol.LZo)
        zone.Interieur.Style = style;
}

void ModifierZoneCouleur_Trait(TSymbole& symbol, TColor color)
{
    for (TZoneDessin& zone : symbol.LZo)
        zone.Trait.Color = color;
}

void ModifierZoneCouleur_Interieur(TSymbole& symbol, TColor color)
{
    for (TZoneDessin& zone : symbol.LZo)
        zone.Interieur.Color = color;
}

// The order of search is outlines, arcs, curves, then zones, and the first list that is not empty
// answers with its first element. Fill colours and texts play no part.
TColor Couleur(const TSymbole& symbol)
{
    if (!symbol.LCo.empty())
        return symbol.LCo.front().Color;
    if (!symbol.LAr.empty())
        return symbol.LAr.front().Trait.Color;
    if (!symbol.LCb.empty())
        return symbol.LCb.front().Color;
    return symbol.LZo.empty() ? clBlack : symbol.LZo.front().Trait.Color;
}

} // namespace quimbel
