/*
 * Finds where a two-legged route from an origin to the mouse bends, either horizontal and vertical
 * or straight and at 45 degrees. Two flags remember which way to set off, one for mostly
 * horizontal moves and one for the rest. A bend is computed from the flags that earlier moves
 * left, and only then does the current move update them, so the result depends on the order of
 * calls.
 */
#include "core/foundation/geometry/drawing_constraint.h"

#include <cstdlib>

namespace quimbel {

TPoint DrawingConstraint::ContraindreHoriVerti(TPoint origin, TPoint point)
{
    const TPoint move = point - origin;
    const bool mostlyHorizontal = std::abs(move.Y) < std::abs(move.X);
    const bool horizontal = mostlyHorizontal ? HoriSiPlutotHori : HoriSiPlutotVerti;
    follow(move);
    return origin + (horizontal ? TPoint{move.X, 0} : TPoint{0, move.Y});
}

TPoint DrawingConstraint::PointCoude45(TPoint origin, TPoint point)
{
    const TPoint move = point - origin;
    const int width = std::abs(move.X);
    const int height = std::abs(move.Y);
    TPoint bend;
    // Works on absolute lengths; the signs come back at the end. A move of (30, 10) bends at (20,
    // 0) when the straight leg goes first, else at (10, 10).
    if (height < width)
        bend = HoriSiPlutotHori ? TPoint{width - height, 0} : TPoint{height, height};
    else
        bend = HoriSiPlutotVerti ? TPoint{width, width} : TPoint{0, height - width};
    follow(move);
    return origin + TPoint{move.X < 0 ? -bend.X : bend.X, move.Y < 0 ? -bend.Y : bend.Y};
}

void DrawingConstraint::follow(TPoint move)
{
    const int width = std::abs(move.X);
    const int height = std::abs(move.Y);
    // Turns on only on the origin's row and off only past the diagonal. The next flag turns off
    // only on the origin's column. A null move leaves them true and false, so the dominant axis
    // then goes first.
    HoriSiPlutotHori = HoriSiPlutotHori ? height <= width : height == 0;
    HoriSiPlutotVerti = HoriSiPlutotVerti ? width != 0 : height < width;
}

TPoint DrawingConstraint::straightEnd(TPoint origin, TPoint point)
{
    const TPoint bend = ContraindreHoriVerti(origin, point);
    return bend == origin ? point : bend;
}

TPoint DrawingConstraint::straightOr45End(TPoint origin, TPoint point)
{
    const TPoint bend = PointCoude45(origin, point);
    return bend == origin ? point : bend;
}

TPoint DecalerDe200VersPoint(TPoint origin, TPoint point)
{
    constexpr int step = 200;
    const TPoint move = point - origin;
    // On a tie X wins, and a null move goes to the right.
    if (std::abs(move.X) < std::abs(move.Y))
        return origin + TPoint{0, move.Y < 0 ? -step : step};
    return origin + TPoint{move.X < 0 ? -step : step, 0};
}

} // namespace quimbel
