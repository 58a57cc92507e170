/*
 * Defines the integer point and bounding box on which the geometry code works, with the
 * enumerations for directions and hit parts. Point arithmetic and box sizes go through the checked
 * integer helpers instead of plain operators. Equality and hashing use both coordinates, so points
 * can be keys in Qt and standard hash containers.
 */
#pragma once

#include "core/foundation/geometry/arithmetic.h"

#include <QHashFunctions>

#include <compare>
#include <functional>

namespace quimbel {

/// A point or a vector of the model, in hundredths of a millimetre. Y grows down the sheet.
struct TPoint {
    int X = 0;
    int Y = 0;

    // Compares X first, then Y, following the order of the fields. This differs from
    // `OrdreHautGauche`, which compares rows first.
    auto operator<=>(const TPoint&) const = default;

    constexpr TPoint operator+(TPoint p) const { return {checkedAdd(X, p.X), checkedAdd(Y, p.Y)}; }
    constexpr TPoint operator-(TPoint p) const { return {checkedSub(X, p.X), checkedSub(Y, p.Y)}; }
    constexpr TPoint operator-() const { return TPoint{} - *this; }
    constexpr TPoint& operator+=(TPoint p) { return *this = *this + p; }
    constexpr TPoint& operator-=(TPoint p) { return *this = *this - p; }

    // `self` is deduced, so one list of fields serves both const and mutable objects.
    static void fields(auto& line, auto& self) { line(self.X, self.Y); }
};

inline size_t qHash(TPoint point, size_t seed = 0) noexcept
{
    // X fills the high half and Y the low half. Going through `quint32` keeps the sign bits of a
    // negative Y out of X's half. The `::` is needed because this function hides Qt's integer
    // overloads.
    return ::qHash(quint64{quint32(point.X)} << 32 | quint32(point.Y), seed);
}

struct TPointReal {
    double X = 0;
    double Y = 0;

    bool operator==(const TPointReal&) const = default;
};

/// A bounding box, borders included.
struct TTaille {
    int Xmin = 0;
    int Ymin = 0;
    int Xmax = 0;
    int Ymax = 0;

    bool operator==(const TTaille&) const = default;

    /// The box of nothing: its union with any other box is that box.
    static constexpr TTaille none()
    {
        using Limits = std::numeric_limits<int>;
        // Inverted limits make any minimum or maximum taken with another box return the other's
        // value.
        return {Limits::max(), Limits::max(), Limits::min(), Limits::min()};
    }

    // One inverted axis is enough. Test this before asking for a size, as the width of `none()`
    // does not fit in an `int`.
    constexpr bool isNone() const { return Xmin > Xmax || Ymin > Ymax; }
    constexpr TPoint Min() const { return {Xmin, Ymin}; }
    constexpr TPoint Max() const { return {Xmax, Ymax}; }
    // A difference of coordinates: a box around a single point has width 0, although its borders
    // are included.
    constexpr int width() const { return checkedSub(Xmax, Xmin); }
    constexpr int height() const { return checkedSub(Ymax, Ymin); }

    static void fields(auto& line, auto& self) { line(self.Xmin, self.Ymin, self.Xmax, self.Ymax); }
};

enum class TDirHV : std::uint8_t { dirH, dirV, dirHV };
enum class TOrientationHV : std::uint8_t { Hori, Verti, niHniV };
enum class TSens : std::uint8_t { haut, bas, droite, gauche, sensNonValide, centre };

constexpr TOrientationHV lastOf(TOrientationHV)
{
    // Must follow the enumeration if a value is added at its end.
    return TOrientationHV::niHniV;
}

constexpr TSens lastOf(TSens)
{
    return TSens::centre;
}

/// The part of an object that a hit test found.
enum class TPositionSD : std::uint8_t {
    pBoutQ,
    pBout1,
    pBout2,
    pEntre,
    ptA1,
    ptA2,
    pDZone,
    // The sides, like the angles below, must stay consecutive and in this order: hit tests add an
    // index from 0 to 3 to the first one.
    cote1,
    cote2,
    cote3,
    cote4,
    angle1,
    angle2,
    angle3,
    angle4,
    ptext,
    BzA1,
    BzA2,
    BzPc1,
    BzPc2,
    BzCbe,
    pFle,
    pLiAt1,
    pLiAt2,
    pNul,
};

} // namespace quimbel

template <>
struct std::hash<quimbel::TPoint> {
    // Argument-dependent lookup finds the `qHash` of `quimbel`, here with seed 0.
    size_t operator()(quimbel::TPoint point) const noexcept { return qHash(point); }
};
