/*
 * Finds snap steps by index or length and derives the grid and the pick step from them.
 */
#include "core/editor/view/snap_table.h"

#include <algorithm>

namespace quimbel {

namespace {
constexpr double metricGrid = 400;
constexpr double inchGrid = 254;
constexpr double metricPick = 50;
} // namespace

int SnapTable::clamped(int index) const
{
    // The table must hold a step, since std::clamp needs an upper bound that is not below the
    // lower.
    return std::clamp(index, 0, size() - 1);
}

std::optional<int> SnapTable::indexOf(double length) const
{
    const auto found = std::ranges::find(steps, length, &SnapStep::length);
    return found != steps.end() ? std::optional(int(found - steps.begin())) : std::nullopt;
}

double SnapTable::gridStep(int index) const
{
    return at(index).inInches ? inchGrid : metricGrid;
}

double SnapTable::pickStep(int index) const
{
    if (!at(index).inInches)
        return metricPick;
    // With 63.5 as the finest step in inches, objects are picked at 31.75.
    double finest = inchGrid;
    for (const SnapStep& step : steps) {
        if (step.inInches)
            finest = std::min(finest, step.length);
    }
    return finest / 2;
}

} // namespace quimbel
