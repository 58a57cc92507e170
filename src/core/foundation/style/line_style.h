#pragma once

#include "core/foundation/style/color.h"

namespace quimbel {

/// The pattern of a line.
enum class TStyloStyle : std::uint8_t {
    pSolid,
    pPoint1, ///< Fine dashes.
    pPoint2, ///< Long dashes.
    pPoint3, ///< Extra long dashes.
    pDot,
    pDashDot,
    pPointPerso,
    pPointBiColor,
};

/// The pattern of a rectangle's border.
enum class TPenStyle : std::uint8_t {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
};

enum class TBrushStyle : std::uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross,
};

/// The fill of an arc or a pie.
enum class TArcStyle : std::uint8_t {
    asExterieur,
    asCamVide,
    asPlein,
    asDiagCross,
    asBDiagonal,
    asHorizontal,
    asFDiagonal,
    asVertical,
    asCross,
};

constexpr TStyloStyle lastOf(TStyloStyle)
{
    return TStyloStyle::pPointBiColor;
}

constexpr TPenStyle lastOf(TPenStyle)
{
    return TPenStyle::psInsideFrame;
}

constexpr TBrushStyle lastOf(TBrushStyle)
{
    return TBrushStyle::bsDiagCross;
}

constexpr TArcStyle lastOf(TArcStyle)
{
    return TArcStyle::asCross;
}

/// The line and the fill of an outline.
struct TTraitStyle {
    TColor ColorT;
    int Width = 20;
    TStyloStyle StyleL = TStyloStyle::pSolid;
    TPenStyle StyleR = TPenStyle::psSolid;
    TBrushStyle BrushInt = TBrushStyle::bsClear;
    TColor ColorInt = clWhite;

    bool operator==(const TTraitStyle&) const = default;

    static void fields(auto& line, auto& self)
    {
        line(self.ColorT, self.Width, self.StyleL, self.StyleR, self.BrushInt, self.ColorInt);
    }
};

} // namespace quimbel
