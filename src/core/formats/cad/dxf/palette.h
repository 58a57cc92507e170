#pragma once

#include <QRgb>

/// The 255 numbered colours of DXF.
namespace quimbel::cad {

constexpr int byBlockIndex = 0;
constexpr int foregroundIndex = 7;
constexpr int byLayerIndex = 256;

/// For an index from 1 to 255.
QRgb paletteColor(int index);
/// Never the foreground, whose look depends on the background.
int nearestPaletteIndex(QRgb color);

} // namespace quimbel::cad
