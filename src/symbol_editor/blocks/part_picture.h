#pragma once

class QMimeData;

namespace quimbel::plenor {

class TBlock;
struct TOption;

/// The part as a picture for other programs: PNG at one pixel per tenth of a millimetre, at most
/// `largestSide` pixels each way, and SVG at its size in the model.
QMimeData* partPicture(const TBlock& part, const TOption& options);

/// Puts it on the desktop's clipboard.
void copyPartPicture(const TBlock& part, const TOption& options);

inline constexpr int largestSide = 4000;

} // namespace quimbel::plenor
