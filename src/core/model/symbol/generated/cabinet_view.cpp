/*
 * Draws plain rectangular shapes for a device in a cabinet, and answers questions about a symbol's
 * cabinet data. The drawing functions add their outline first and then share one reset, which
 * measures that outline to place the origin and the fields. The remaining functions read the
 * symbol's cabinet settings or step its special kind.
 */
#include "core/model/symbol/generated/cabinet_view.h"

#include "core/foundation/text/number_parsing.h"
#include "core/model/symbol/operations/appearance.h"
#include "core/model/symbol/operations/background.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/symbol/symbol.h"

#include <algorithm>

namespace quimbel {

namespace {

// Needs the outline already in the symbol, since the origin is worked out from it. Field 1 goes to
// the centre before the other fields are placed, because they are set out under it.
void resetAsCabinetShape(TSymbole& symbol, int width, int height)
{
    symbol.InitChamps();
    ArmoireOrigine(symbol);
    symbol.Champ[1].Pos = {width / 2, height / 2};
    PlacerChampSousChamp1(symbol, true);
}

// Goes along the side at Y = `height`, then the right, the side at Y = 0 and the left, with a
// quarter circle after each. For 1750 x 8000 and a radius of 100, the corner centres lie at X 100
// or 1650 and Y 100 or 7900.
TListPoint roundedOutline(int width, int height, int radius, int step)
{
    const int right = checkedSub(width, radius);
    const int bottom = checkedSub(height, radius);
    TListPoint points;
    const auto addSideAndCorner = [&](TPoint from, TPoint to, TPoint centre, int startAngle) {
        points.insert(points.end(), {from, to});
        points.CalculerArcDeCercle(centre, startAngle, startAngle + 90, radius, step, false);
    };
    addSideAndCorner({radius, height}, {right, height}, {right, bottom}, 0);
    addSideAndCorner({width, bottom}, {width, radius}, {right, radius}, 270);
    addSideAndCorner({right, 0}, {radius, 0}, {radius, radius}, 180);
    addSideAndCorner({0, radius}, {0, bottom}, {radius, bottom}, 90);
    points.FermerSurElleMeme();
    return points;
}

} // namespace

void Rectangle(TSymbole& symbol, int width, int height, bool withBackground)
{
    const std::array<TPoint, 4> corners{{{0, 0}, {0, height}, {width, height}, {width, 0}}};
    // The remainder joins the last corner back to the first, which closes the outline.
    for (std::size_t side = 0; side < corners.size(); ++side)
        symbol.LCo.emplace_back(corners[side], corners[(side + 1) % corners.size()]);
    resetAsCabinetShape(symbol, width, height);
    if (withBackground)
        AjouterFondSymbole(symbol, clSilver);
    ModifierColor(symbol, clBlack, SymbolParts{.Te = false});
}

void ArmoireRectangle(TSymbole& symbol, int width, int height)
{
    Rectangle(symbol, width, height, true);
}

void ArmoireRectangleArrondi(TSymbole& symbol, int width, int height, int radius, int step,
                             bool filled)
{
    TZoneDessin& zone = symbol.LZo.emplace_back();
    zone.LPt = roundedOutline(width, height, radius, step);
    zone.Trait.Color = clBlack;
    zone.Interieur = {filled ? TBrushStyle::bsSolid : TBrushStyle::bsClear, clSilver};
    resetAsCabinetShape(symbol, width, height);
}

void ArmoireOrigine(TSymbole& symbol)
{
    // A symbol with no outline to measure keeps the origin it had.
    if (const auto box = symbol.CalculerTaille_Contour())
        symbol.Origine = {box->Xmin, box->height() / 2};
}

bool HasVueArmoire_Fichier(const TSymbole& symbol)
{
    return !symbol.VueArmoire.SymboleArmoire.Fichier.isEmpty();
}

bool HasVueArmoire_Taille(const TSymbole& symbol)
{
    return TailleLxHxPValide(symbol.VueArmoire.Dimension.Taille);
}

bool HasVueArmoire(const TSymbole& symbol)
{
    // Any size text counts here, whereas HasVueArmoire_Taille also wants it to be valid.
    return HasVueArmoire_Fichier(symbol) || !symbol.VueArmoire.Dimension.Taille.isEmpty();
}

bool HasMarge(const TSymbole& symbol)
{
    return symbol.VueArmoire.Dimension.Marge != TMarge();
}

void ChangerSpecialMK(TSymbole& symbol)
{
    using enum TSpecialQH;
    constexpr std::array kinds{sNone, sBorne, sCable, sVueArmoire};
    const auto present = std::ranges::find(kinds, symbol.Divers.Special);
    // From the last kind, (3 + 1) % 4 leads back to 0, the plain one. A symbol of a kind outside
    // the list is left as it is.
    if (present != kinds.end())
        symbol.Divers.Special = kinds[(present - kinds.begin() + 1) % kinds.size()];
}

} // namespace quimbel
