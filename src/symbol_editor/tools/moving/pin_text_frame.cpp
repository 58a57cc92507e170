/*
 * Measures a pin's text at the current zoom, then swaps the two sides for a font angle other than
 * 0 and signs them by the way the frame grows.
 */
#include "symbol_editor/tools/moving/pin_text_frame.h"

#include "core/foundation/style/font_mapping.h"

#include <cmath>

namespace quimbel::plenor {

namespace {

struct TextPixels {
    int width;
    int height;
};

TextPixels pixelsOf(const QString& text, const TPolice& font, const Viewport& viewport)
{
    // Kept unrounded for the width: 3 cells of 12.4 pixels give 37, where the rounded 12 would
    // give 36.
    const double height = font.Haut * viewport.scale();
    return {int(std::lround(widthInCellHeights(text, font) * height)), int(std::lround(height))};
}

} // namespace

PinTextFrame pinNameFrame(const TBroche& pin, const Viewport& viewport)
{
    const auto [width, height] = pixelsOf(pin.Nom, pin.PoliceNom, viewport);
    PinTextFrame frame;
    if (pin.PoliceNom.Angle == 0) {
        // Level across an upright pin it is centred on the anchor; beside a right-hand pin it
        // ends there.
        frame.size = {pin.Sens == TSens::droite ? -width : width, height};
        if (pin.isVertical())
            frame.corner.rx() -= width / 2;
    } else {
        // A name 40 long and 12 high becomes 12 wide; it grows up by 40 for `TSens::bas`, else
        // down, and starts 20 higher on a horizontal pin.
        frame.size = {height, pin.Sens == TSens::bas ? -width : width};
        if (pin.isHorizontal())
            frame.corner.ry() -= width / 2;
    }
    return frame;
}

PinTextFrame pinNumberFrame(const TBroche& pin, const Viewport& viewport)
{
    const auto [width, height] = pixelsOf(pin.Num, pin.PoliceNum, viewport);
    PinTextFrame frame;
    frame.size = pin.PoliceNum.Angle == 0 ? QPoint(width, height) : QPoint(height, -width);
    return frame;
}

} // namespace quimbel::plenor
