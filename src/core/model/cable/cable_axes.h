#pragma once

#include "core/model/cable/cable_definition.h"

namespace quimbel {

/// Lets the geometry of a cable definition be stated once for the four sides of its frame.
/// False, with null vectors, when the frame is on no side.
class CableAxes {
public:
    explicit CableAxes(const TDefCable& cable) : frameSide_(cable.Cadre.Orientation) {}

    explicit operator bool() const { return isHorizontal() || isVertical(); }
    bool isHorizontal() const { return isSideways(frameSide_); }
    bool isVertical() const { return isUpOrDown(frameSide_); }
    /// Whether the segment does run along this axis.
    bool fits(const TDefCable& cable) const;
    bool isAcross(TSens side) const;

    /// Away from the frame: from `A1` toward `A2`.
    TPoint along(int length) const;
    /// Downward from a horizontal axis, rightward from a vertical one.
    TPoint across(int length) const;
    /// The point of the axis through `onAxis` that is level with `point`.
    TPoint project(TPoint point, TPoint onAxis) const;

private:
    static bool isSideways(TSens side) { return side == TSens::droite || side == TSens::gauche; }
    static bool isUpOrDown(TSens side) { return side == TSens::haut || side == TSens::bas; }

    TSens frameSide_;
};

/// How far the box of the `tdc_simple_rectangle` kind reaches on each side of the segment.
int boxHalfWidth(const TDefCable& cable);
/// From the first core of a fan to the last.
int fanSpan(const TDefCable& cable);
/// Level with `A2`, on the line of the fan's first core.
TPoint fanStart(const TDefCable& cable);

} // namespace quimbel
