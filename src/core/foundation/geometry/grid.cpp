/*
 * Tests and rounds model coordinates against a snap step, and walks the table of zoom levels.
 * Rounding to a fractional step must still end on a whole coordinate, so one of the tests accepts
 * values slightly off a multiple.
 */
#include "core/foundation/geometry/grid.h"

#include <algorithm>
#include <cmath>

namespace quimbel {

bool EstMultiple(int value, double step)
{
    const double steps = value / step;
    return steps == std::trunc(steps);
}

bool EstAuPas(int value, double step)
{
    constexpr double coarsestFractionalStep = 63.5;
    constexpr double slack = 2;
    if (step > coarsestFractionalStep)
        return EstMultiple(value, step);
    // `remainder` measures from the nearest multiple, on either side: with a step of 63.5, 62
    // gives -1.5 and passes.
    return std::abs(std::remainder(value, step)) <= slack;
}

bool PointAuPas(TPoint point, double step)
{
    return EstMultiple(point.X, step) && EstMultiple(point.Y, step);
}

void ArrondirAuPas(int& value, double step)
{
    // A step of zero or less leaves the value alone, which also avoids a division by zero. With a
    // step of 50, 130 becomes 100 and -130 becomes -100.
    if (step > 0)
        value = roundToInt(step * std::trunc(value / step));
}

void ArrondirPointAuPas(TPoint& point, double step)
{
    ArrondirAuPas(point.X, step);
    ArrondirAuPas(point.Y, step);
}

std::optional<double> ZoomSuivant(double zoom)
{
    // Strictly above, so 1.0 gives 1.5 and 0.9 gives 1.0. Both searches need `zoomSteps` in
    // ascending order.
    const auto next = std::ranges::upper_bound(zoomSteps, zoom);
    return next == zoomSteps.end() ? std::nullopt : std::optional(*next);
}

std::optional<double> ZoomPrecedent(double zoom)
{
    // The level before the first one not below `zoom`: 1.0 and 0.9 both give 0.8.
    const auto notBelow = std::ranges::lower_bound(zoomSteps, zoom);
    return notBelow == zoomSteps.begin() ? std::nullopt : std::optional(*(notBelow - 1));
}

} // namespace quimbel
