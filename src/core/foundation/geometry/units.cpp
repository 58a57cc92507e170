/*
 * Picks the snap steps for a system of units and converts lengths to and from inches. Conversions
 * return unrounded doubles.
 */
#include "core/foundation/geometry/units.h"

#include "core/foundation/geometry/grid.h"

#include <algorithm>

namespace quimbel {

namespace {

constexpr double modelUnitsPerInch = 2540;
constexpr double centimetresPerInch = 2.54;

} // namespace

std::span<const double> snapStepsOf(TZoneUnite units)
{
    const std::span<const double> steps = snapSteps;
    // Relies on `snapSteps` holding as many metric steps as inch steps, metric first. The span
    // points into that constant table, so it stays valid.
    const std::size_t half = steps.size() / 2;
    return units == TZoneUnite::zuMetrique ? steps.first(half) : steps.last(half);
}

int IndexPasGrille(double step)
{
    // Exact comparison: pass a value from the table, not a computed approximation.
    const auto found = std::ranges::find(snapSteps, step);
    return found != snapSteps.end() ? int(found - snapSteps.begin()) : -1;
}

double ConvertirEnPouces(double length)
{
    // A length of 254 model units gives 0.1 inch.
    return length / modelUnitsPerInch;
}

double ConvertirDepuisPouces(double inches)
{
    return inches * modelUnitsPerInch;
}

double ConvertirCmEnPouces(double centimetres)
{
    return centimetres / centimetresPerInch;
}

} // namespace quimbel
