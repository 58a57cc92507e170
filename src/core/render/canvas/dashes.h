#pragma once

#include <limits>
#include <vector>

namespace quimbel {

/// A stretch of a line, as distances from its start.
struct Dash {
    double from = 0;
    double to = 0;

    bool operator==(const Dash&) const = default;
};

/// A line to cut into dashes. Those far from `visible` are skipped: at a high zoom a wire is
/// hundreds of screens long.
struct DashedLine {
    double length = 0;
    Dash visible = {0, std::numeric_limits<double>::max()};
};

/// Dashes and gaps of one length; a half dash always marks the end of the line.
std::vector<Dash> equalDashes(const DashedLine& line, double dash);

/// The dash-dot of an axis: in each period, 6 units of dash, 2 of gap, 1 of dot, 2 of gap.
std::vector<Dash> axisDashes(const DashedLine& line, double period);

/// The stretch `dash` of every period, the last one cut at the end of the line.
std::vector<Dash> periodicDashes(const DashedLine& line, double period, Dash dash);

} // namespace quimbel
