/*
 * Maps DXF colour numbers to RGB values and back. The table is built once, on first use, and both
 * directions read it through paletteColor, so a nearest match is measured against the same colours
 * that a lookup returns.
 */
#include "core/formats/cad/dxf/palette.h"

#include <QColor>

#include <array>
#include <climits>

namespace quimbel::cad {
namespace {

using Palette = std::array<QRgb, byLayerIndex>;

/// Nine basic colours, 24 hues in five brightnesses and two saturations, then six greys.
Palette makePalette()
{
    Palette palette{0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                    0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
    // The loops fill 24 × 5 × 2 = 240 entries, 10 to 249, which leaves exactly 250 to 255 for the
    // greys.
    size_t index = 10;
    for (int hue = 0; hue < 360; hue += 15) {
        for (const int brightness : {255, 204, 153, 127, 76}) {
            palette[index++] = QColor::fromHsv(hue, 255, brightness).rgb();
            palette[index++] = QColor::fromHsv(hue, 128, brightness).rgb();
        }
    }
    for (const int grey : {51, 91, 132, 173, 214, 255})
        palette[index++] = qRgb(grey, grey, grey);
    return palette;
}

} // namespace

QRgb paletteColor(int index)
{
    static const Palette palette = makePalette();
    return palette.at(size_t(index)) | ~RGB_MASK;
}

int nearestPaletteIndex(QRgb color)
{
    const auto squared = [](int gap) { return gap * gap; };
    int nearest = 1;
    int least = INT_MAX;
    for (int index = 1; index < byLayerIndex; ++index) {
        const QRgb other = paletteColor(index);
        const int distance = squared(qRed(other) - qRed(color)) +
                             squared(qGreen(other) - qGreen(color)) +
                             squared(qBlue(other) - qBlue(color));
        // A tie keeps the lower index, so pure red gives 1 and not 10. White gives 255, as 7 is
        // passed over.
        if (distance < least && index != foregroundIndex) {
            least = distance;
            nearest = index;
        }
    }
    return nearest;
}

} // namespace quimbel::cad
