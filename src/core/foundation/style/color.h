/*
 * Holds a colour in one 32-bit integer, converts it to and from QColor, and names the common
 * colours. Ordinary colours are packed by rgb() and taken apart by red(), green() and blue();
 * toQColor() looks system colours up instead.
 */
#pragma once

#include <QColor>

#include <cstdint>

namespace quimbel {

/// A colour as files store it: red in the low byte. A negative value names a system colour.
struct TColor {
    std::int32_t value = 0;

    bool operator==(const TColor&) const = default;

    // Each part must lie in 0 to 255, as a larger one would spill into its neighbour. rgb(255,
    // 170, 0) gives 255 + 170 * 256 = 43775.
    static constexpr TColor rgb(int red, int green, int blue)
    {
        return {red | green << 8 | blue << 16};
    }
    // Transparency is dropped.
    static TColor fromQColor(const QColor& color)
    {
        return rgb(color.red(), color.green(), color.blue());
    }

    // The sign is the top bit, which rgb() leaves clear for parts in range. A system colour has
    // its index in the low byte: 0x8000000F is negative, and red() gives 15.
    constexpr bool isSystem() const { return value < 0; }
    constexpr int red() const { return value & 0xFF; }
    constexpr int green() const { return value >> 8 & 0xFF; }
    constexpr int blue() const { return value >> 16 & 0xFF; }

    QColor toQColor() const;

    // In a line of text the colour is a single number.
    static void fields(auto& line, auto& self) { line(self.value); }
};

// Red is lowest, so clMaroon is stored as 128 but clNavy as 128 * 65536 = 8388608.
inline constexpr TColor clBlack = TColor::rgb(0, 0, 0);
inline constexpr TColor clMaroon = TColor::rgb(128, 0, 0);
inline constexpr TColor clRed = TColor::rgb(255, 0, 0);
inline constexpr TColor clGreen = TColor::rgb(0, 128, 0);
inline constexpr TColor clOlive = TColor::rgb(128, 128, 0);
inline constexpr TColor clLime = TColor::rgb(0, 255, 0);
inline constexpr TColor clYellow = TColor::rgb(255, 255, 0);
inline constexpr TColor clNavy = TColor::rgb(0, 0, 128);
inline constexpr TColor clPurple = TColor::rgb(128, 0, 128);
inline constexpr TColor clTeal = TColor::rgb(0, 128, 128);
inline constexpr TColor clGray = TColor::rgb(128, 128, 128);
inline constexpr TColor clMedGray = TColor::rgb(160, 160, 164);
inline constexpr TColor clSilver = TColor::rgb(192, 192, 192);
inline constexpr TColor clMoneyGreen = TColor::rgb(192, 220, 192);
inline constexpr TColor clSkyBlue = TColor::rgb(166, 202, 240);
inline constexpr TColor clCream = TColor::rgb(255, 251, 240);
inline constexpr TColor clBlue = TColor::rgb(0, 0, 255);
inline constexpr TColor clFuchsia = TColor::rgb(255, 0, 255);
inline constexpr TColor clAqua = TColor::rgb(0, 255, 255);
inline constexpr TColor clWhite = TColor::rgb(255, 255, 255);
inline constexpr TColor clOrange = TColor::rgb(255, 170, 0);

} // namespace quimbel
