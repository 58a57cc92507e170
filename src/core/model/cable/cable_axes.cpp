/*
 * Expresses cable geometry along and across the axis set by the frame's side, so that callers need
 * not treat each side apart.
 */
#include "core/model/cable/cable_axes.h"

#include "core/foundation/geometry/transform.h"

namespace quimbel {

bool CableAxes::fits(const TDefCable& cable) const
{
    return (isHorizontal() && cable.IsHorizontal()) || (isVertical() && cable.IsVertical());
}

bool CableAxes::isAcross(TSens side) const
{
    return isHorizontal() ? isUpOrDown(side) : isSideways(side);
}

TPoint CableAxes::along(int length) const
{
    return -vectorToward(frameSide_, length);
}

TPoint CableAxes::across(int length) const
{
    return {isVertical() ? length : 0, isHorizontal() ? length : 0};
}

TPoint CableAxes::project(TPoint point, TPoint onAxis) const
{
    return isHorizontal() ? TPoint{point.X, onAxis.Y} : TPoint{onAxis.X, point.Y};
}

int boxHalfWidth(const TDefCable& cable)
{
    // Three quarters of the tag's font height: 200 gives 150.
    return checkedMul(cable.Repere.Police.Haut, 3) / 4;
}

int fanSpan(const TDefCable& cable)
{
    return checkedMul(checkedSub(cable.Dimension.NbBrin, 1), cable.Dimension.C);
}

TPoint fanStart(const TDefCable& cable)
{
    const CableAxes axes(cable);
    const TSens side = cable.Dimension.PosCable;
    // How far the first core lies before the axis. Four cores 500 apart span 1500: a centred fan
    // starts 750 before, one on the bottom or left side 1500 before, and otherwise the first core
    // is on the axis.
    int before = 0;
    if (side == TSens::centre)
        before = fanSpan(cable) / 2;
    else if (side == (axes.isHorizontal() ? TSens::bas : TSens::gauche))
        before = fanSpan(cable);
    return axes.project(cable.A2, cable.A1) - axes.across(before);
}

} // namespace quimbel
