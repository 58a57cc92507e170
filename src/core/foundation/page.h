#pragma once

#include <cstdint>

namespace quimbel {

enum class TPrinterOrientation : std::uint8_t { poPortrait, poLandscape };

constexpr TPrinterOrientation lastOf(TPrinterOrientation)
{
    return TPrinterOrientation::poLandscape;
}

/// A sheet of paper and the margins that cannot be printed, in hundredths of a millimetre.
struct TPage {
    int X = 0;
    int Y = 0;
    int mH = 0; ///< Top,
    int mB = 0; ///< bottom,
    int mD = 0; ///< right
    int mG = 0; ///< and left.
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;

    bool operator==(const TPage&) const = default;
};

} // namespace quimbel
