/*
 * Builds, combines and compares bounding boxes, borders included. Boxes made from two points come
 * out ordered, and the point tests order their frame first. Union and overlap compare the fields
 * as they stand, so they expect boxes already in order, or `TTaille::none()` as the start of a
 * union.
 */
#pragma once

#include "core/foundation/geometry/point.h"

#include <algorithm>

namespace quimbel {

constexpr TTaille TailleDeuxPoints(TPoint p, TPoint q)
{
    return {std::min(p.X, q.X), std::min(p.Y, q.Y), std::max(p.X, q.X), std::max(p.Y, q.Y)};
}

constexpr TTaille TailleCarre(TPoint corner, int side)
{
    // `corner` is the top left one; a negative side would give a box out of order.
    return {corner.X, corner.Y, checkedAdd(corner.X, side), checkedAdd(corner.Y, side)};
}

constexpr TTaille TailleOrdonnee(const TTaille& box)
{
    // `TTaille::none()` does not stay empty here: its swapped limits become the whole `int` range.
    return TailleDeuxPoints(box.Min(), box.Max());
}

constexpr TTaille UnionTailles(const TTaille& a, const TTaille& b)
{
    return {std::min(a.Xmin, b.Xmin), std::min(a.Ymin, b.Ymin), std::max(a.Xmax, b.Xmax),
            std::max(a.Ymax, b.Ymax)};
}

constexpr void EtendreTaille(TTaille& box, TPoint point)
{
    // The point counts as a box of no size, so extending `TTaille::none()` gives just that point.
    box = UnionTailles(box, {point.X, point.Y, point.X, point.Y});
}

/// Puts the box in order, then widens it on all sides; a negative margin shrinks it.
constexpr void AgrandirTaille(TTaille& box, int margin)
{
    box = TailleOrdonnee(box);
    // Shrinking by more than half a side inverts the box: 0 to 10 with a margin of -6 becomes 6 to
    // 4, which `isNone` reports as empty.
    box = {checkedSub(box.Xmin, margin), checkedSub(box.Ymin, margin), checkedAdd(box.Xmax, margin),
           checkedAdd(box.Ymax, margin)};
}

constexpr int PlusGrandCote(const TTaille& box)
{
    return std::max(box.width(), box.height());
}

constexpr bool TaillesSeChevauchent(const TTaille& a, const TTaille& b)
{
    // Boxes that only share a border overlap.
    return a.Xmin <= b.Xmax && b.Xmin <= a.Xmax && a.Ymin <= b.Ymax && b.Ymin <= a.Ymax;
}

/// The corners may come in any order; the border is inside.
constexpr bool PointDansRectangle(TPoint point, TPoint a, TPoint b)
{
    const TTaille box = TailleDeuxPoints(a, b);
    return box.Xmin <= point.X && point.X <= box.Xmax && box.Ymin <= point.Y && point.Y <= box.Ymax;
}

constexpr bool PointDansCadre(TPoint point, const TTaille& frame)
{
    return PointDansRectangle(point, frame.Min(), frame.Max());
}

constexpr bool TailleDansCadre(const TTaille& box, const TTaille& frame)
{
    // Two opposite corners suffice, since the frame is itself an upright rectangle.
    return PointDansCadre(box.Min(), frame) && PointDansCadre(box.Max(), frame);
}

/// The move that centres a box in a frame.
constexpr TPoint centringMove(const TTaille& box, const TTaille& frame)
{
    // Half the spare room on each axis, negative when the box is larger than the frame. For a
    // frame from 0 to 100 and a box from 10 to 30, it is 40 and the move is 30, which puts the box
    // at 40 to 60.
    const TPoint slack{checkedSub(frame.width(), box.width()) / 2,
                       checkedSub(frame.height(), box.height()) / 2};
    return frame.Min() + slack - box.Min();
}

} // namespace quimbel
