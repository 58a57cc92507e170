#include "schematic_editor/dialogs/symbol/definition/symbol_definition.h"

#include "core/foundation/style/fonts.h"
#include "core/model/drawing/drawing.h"
#include "core/model/symbol/generated/cabinet_view.h"

namespace quimbel::zarvel {

namespace {

constexpr int smallCornerRadius = 100;
constexpr int largeCornerRadius = 400;
constexpr int sideForLargeCorners = 2000;
constexpr int cornerStep = 10;
constexpr int pinGridStep = 400;

TTaille outlineBox(const TSymbole& symbol)
{
    return symbol.CalculerTaille_Contour().value_or(TTaille{});
}

void drawRectangle(TSymbole& symbol, const SymbolOutline& outline, const TDessinDsT* line)
{
    Rectangle(symbol, outline.width, outline.height, false);
    if (!line)
        return;
    for (TContour& side : symbol.LCo) {
        side.Width = line->Style.Width;
        side.Style =
            line->IsRectangle() ? StyleContourDepuisDessin(line->Style.StyleR) : line->Style.StyleL;
        side.Color = line->Style.ColorT;
    }
}

void drawCircle(TSymbole& symbol, int diameter, const TDessinDsT* line)
{
    // The fields and the origin are those of the square around it.
    Rectangle(symbol, diameter, diameter, false);
    symbol.LCo.clear();
    const int radius = diameter / 2;
    TArc& circle = symbol.LAr.emplace_back(TPoint{radius, radius}, radius, 0, 360);
    circle.Trait.Color = clBlack;
    if (line) {
        circle.Trait = {line->Style.Width, line->Style.ColorT, line->Style.StyleL};
        circle.Interieur = {line->Style.ColorInt, StyleArcDepuisDessin(line->Style.BrushInt)};
    }
}

} // namespace

void drawOutline(TSymbole& symbol, const SymbolOutline& outline, const TDessinDsT* line)
{
    symbol.LCo.clear();
    symbol.LAr.clear();
    symbol.LZo.clear();
    if (outline.shape == SymbolOutline::Shape::Rectangle) {
        drawRectangle(symbol, outline, line);
    } else if (outline.shape == SymbolOutline::Shape::Circle) {
        drawCircle(symbol, outline.width, line);
    } else {
        const bool large = std::min(outline.width, outline.height) >= sideForLargeCorners;
        ArmoireRectangleArrondi(symbol, outline.width, outline.height,
                                large ? largeCornerRadius : smallCornerRadius, cornerStep, false);
    }
    // Pins are measured from the top: from any other origin they would land off the grid.
    symbol.Origine.Y -= symbol.Origine.Y % pinGridStep;
}

TPoint pinFoot(const TSymbole& symbol, const PinPlace& place)
{
    const TTaille box = outlineBox(symbol);
    if (place.side == TSens::gauche || place.side == TSens::droite)
        return {place.side == TSens::gauche ? box.Xmin : box.Xmax, box.Ymin + place.offset};
    return {box.Xmin + place.offset, place.side == TSens::haut ? box.Ymin : box.Ymax};
}

bool isBeyondOutline(const TSymbole& symbol, const PinPlace& place)
{
    const TTaille box = outlineBox(symbol);
    const TPoint foot = pinFoot(symbol, place);
    return foot.X > box.Xmax || foot.Y > box.Ymax;
}

TBroche pinAt(const TSymbole& symbol, const PinPlace& place, const QString& name,
              const QString& number)
{
    TBroche pin;
    pin.Sens = place.side;
    pin.Pos = pinFoot(symbol, place);
    pin.ChangerLongueur(place.length);
    pin.Nom = name;
    pin.Num = number;
    pin.PoliceNom = pin.PoliceNum = PoliceParDefaut();
    pin.ReplacerNom();
    pin.ReplacerNum();
    return pin;
}

} // namespace quimbel::zarvel
