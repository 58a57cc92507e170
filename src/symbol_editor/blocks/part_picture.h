#pragma once

#include <QImage>

namespace quimbel {
namespace cad {
struct Drawing;
}
} // namespace quimbel

namespace quimbel::plenor {

class TBlock;
struct TOption;

inline constexpr int largestSide = 4000;

/// The part at one pixel per tenth of a millimetre, at most `largestSide` pixels each way.
QImage partImage(const TBlock& part, const TOption& options);
/// The part as a vector drawing, one unit per tenth of a millimetre.
cad::Drawing partDrawing(const TBlock& part, const TOption& options);

/// Puts the part on the desktop's clipboard: the picture, and the vector forms beside it when
/// the options ask for them.
void copyPartPicture(const TBlock& part, const TOption& options);

} // namespace quimbel::plenor
