/*
 * Rebuilds a symbol's outline as a rectangle, a circle or a rounded rectangle. The old lines, arcs
 * and zones are cleared first, then the cabinet shapes draw the new one and reset the fields and
 * origin. The looks of a given line are applied afterwards, to the rectangle and the circle.
 */
#include "core/model/symbol/generated/simple_outline.h"

#include "core/model/drawing/drawing.h"
#include "core/model/symbol/generated/cabinet_view.h"
#include "core/model/symbol/symbol.h"

#include <algorithm>

namespace quimbel {

namespace {

constexpr int smallCornerRadius = 100;
constexpr int largeCornerRadius = 400;
constexpr int sideForLargeCorners = 2000;
// In degrees, so a corner of 90 is drawn in nine steps.
constexpr int cornerStep = 10;

void drawRectangle(TSymbole& symbol, const SymbolOutline& outline, const TDessinDsT* line)
{
    Rectangle(symbol, outline.width, outline.height, false);
    if (!line)
        return;
    // The old lines were cleared beforehand, so these are just the four new sides.
    for (TContour& side : symbol.LCo) {
        side.Width = line->Style.Width;
        // A rectangle's style is of another type than a line's and has to be converted.
        side.Style =
            line->IsRectangle() ? StyleContourDepuisDessin(line->Style.StyleR) : line->Style.StyleL;
        side.Color = line->Style.ColorT;
    }
}

void drawCircle(TSymbole& symbol, int diameter, const TDessinDsT* line)
{
    // The fields and the origin are those of the square around it.
    Rectangle(symbol, diameter, diameter, false);
    // The square can go only now, once it has served to place the origin.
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
        // Both sides must reach 2000 for the large radius: the default 1750 x 8000 gets corners of
        // 100.
        const bool large = std::min(outline.width, outline.height) >= sideForLargeCorners;
        ArmoireRectangleArrondi(symbol, outline.width, outline.height,
                                large ? largeCornerRadius : smallCornerRadius, cornerStep,
                                outline.filledCorners);
    }
}

} // namespace quimbel
