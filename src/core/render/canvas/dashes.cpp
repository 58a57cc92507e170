/*
 * Cuts a line into dashes given as distances from its start. Both patterns repeat one stretch per
 * period, beginning with the period that holds the start of the visible part.
 */
#include "core/render/canvas/dashes.h"

#include <algorithm>
#include <cmath>

namespace quimbel {

std::vector<Dash> periodicDashes(const DashedLine& line, double period, Dash dash)
{
    std::vector<Dash> dashes;
    const double end = std::min(line.length, line.visible.to);
    for (double k = std::floor(std::max(0.0, line.visible.from) / period);
         k * period + dash.from < end; ++k)
        dashes.push_back({k * period + dash.from, std::min(k * period + dash.to, line.length)});
    return dashes;
}

std::vector<Dash> equalDashes(const DashedLine& line, double dash)
{
    const double period = 2 * dash;
    const double periods = std::nearbyint(line.length / period);
    if (periods < 1)
        return {{0, line.length}};

    // With a dash of 2, a length of 9 holds 2.25 periods, rounded to 2: the repeats stop at 8 with
    // 0-2 and 4-6, then the half dash 8-9 follows.
    auto dashes =
        periodicDashes({std::min(line.length, periods * period), line.visible}, period, {0, dash});
    dashes.push_back({line.length - dash / 2, line.length});
    return dashes;
}

std::vector<Dash> axisDashes(const DashedLine& line, double period)
{
    const double unit = period / 11;
    auto dashes = periodicDashes(line, period, {0, 6 * unit});
    const auto dots = periodicDashes(line, period, {8 * unit, 9 * unit});
    // The dots come after all the dashes, so the result is not sorted along the line.
    dashes.insert(dashes.end(), dots.begin(), dots.end());
    return dashes;
}

} // namespace quimbel
