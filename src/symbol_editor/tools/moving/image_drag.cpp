/*
 * Moves or resizes the SVG image in place while the pointer moves. The corners kept from the grab
 * are the fixed references: each resize measures from the opposite edge as it was then, so steps
 * do not add up errors.
 */
#include "symbol_editor/tools/moving/image_drag.h"

#include "core/foundation/geometry/arithmetic.h"
#include "core/foundation/text/translate.h"

namespace quimbel::plenor {

namespace {

using enum TPositionSD;

QString operationFor(TPositionSD part)
{
    return part == pDZone ? tr("Déplacer l'image SVG") : tr("Modifier la taille de l'image SVG");
}

} // namespace

// The order of the members matters: image_ needs the edit of the base class, and topLeft_,
// bottomRight_ and grip_ read image_.
ImageDrag::ImageDrag(SymbolHost& host, TPositionSD part, const PointerEvent& grab)
    : LiveDrag(host, operationFor(part)), host_(host),
      image_(edit().change(host.symbol()).ImageSVG), part_(part), topLeft_(image_.Pos),
      bottomRight_(image_.Pos + TPoint{image_.L, image_.H}), grip_(image_.Pos, grab)
{
}

// Prop_Ori is width over height: at 1.5, a width of 300 gives a height of 200. A ratio of 0 is
// left out, as it would divide by zero.
void ImageDrag::heightFromWidth()
{
    if (image_.Prop_Garder && image_.Prop_Ori != 0)
        image_.H = roundToInt(image_.L / image_.Prop_Ori);
}

void ImageDrag::widthFromHeight()
{
    if (image_.Prop_Garder)
        image_.L = roundToInt(image_.H * image_.Prop_Ori);
}

// With the right edge at 500, a pointer at 200 gives Pos.X 200 and width 300. At 500 or beyond,
// the last size stays.
void ImageDrag::moveLeft(TPoint to)
{
    if (to.X >= bottomRight_.X)
        return;
    image_.Pos.X = to.X;
    image_.L = bottomRight_.X - to.X;
}

void ImageDrag::moveTop(TPoint to)
{
    if (to.Y >= bottomRight_.Y)
        return;
    image_.Pos.Y = to.Y;
    image_.H = bottomRight_.Y - to.Y;
}

void ImageDrag::moveRight(TPoint to)
{
    if (to.X > topLeft_.X)
        image_.L = to.X - topLeft_.X;
}

void ImageDrag::moveBottom(TPoint to)
{
    if (to.Y > topLeft_.Y)
        image_.H = to.Y - topLeft_.Y;
}

void ImageDrag::resizeKeepingProportions(TPoint to)
{
    // The corner across from the one held stays where it was.
    const bool left = part_ == angle1 || part_ == angle2;
    const bool top = part_ == angle1 || part_ == angle4;
    if (left)
        moveLeft(to);
    else
        moveRight(to);
    // The width leads and the pointer's Y is not used. The height must be known before the top is
    // set: with the bottom at 400 and a height of 150, the top goes to 250.
    heightFromWidth();
    if (top)
        image_.Pos.Y = bottomRight_.Y - image_.H;
}

void ImageDrag::move(const PointerEvent& event)
{
    const TPoint before = image_.Pos;
    const int width = image_.L;
    const int height = image_.H;
    if (part_ == pDZone) {
        image_.Pos = grip_.follow(event);
    } else if (image_.Prop_Garder && part_ >= angle1 && part_ <= angle4) {
        resizeKeepingProportions(event.snapped);
    } else {
        const TPoint to = event.snapped;
        if (part_ == cote1 || part_ == angle1 || part_ == angle2)
            moveLeft(to);
        if (part_ == cote3 || part_ == angle3 || part_ == angle4)
            moveRight(to);
        if (part_ == cote1 || part_ == cote3)
            heightFromWidth();
        if (part_ == cote4 || part_ == angle1 || part_ == angle4)
            moveTop(to);
        if (part_ == cote2 || part_ == angle2 || part_ == angle3)
            moveBottom(to);
        if (part_ == cote2 || part_ == cote4)
            widthFromHeight();
    }
    // Redraws when the position or the size has changed, not on every move.
    if (image_.Pos != before || image_.L != width || image_.H != height)
        host_.Rafraichir();
}

} // namespace quimbel::plenor
