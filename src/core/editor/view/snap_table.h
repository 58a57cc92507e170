#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace quimbel {

struct SnapStep {
    double length; ///< In model units.
    QString label; ///< As the frame's list of steps shows it.
    bool inInches = false;
    /// What the list shows while the step is chosen; empty for "Ac." and the length.
    QString caption = {};
};

/// The snap steps that an editor offers, in the order of the frame's list. Each editor hands its
/// own to its windows and its frame.
struct SnapTable {
    std::vector<SnapStep> steps;
    /// The rows of the list before which it draws a line.
    std::vector<int> separators;

    int size() const { return int(steps.size()); }
    /// The nearest index that the table holds.
    int clamped(int index) const;
    const SnapStep& at(int index) const { return steps.at(clamped(index)); }
    std::optional<int> indexOf(double length) const;

    /// The grid under a step: 4 mm, or 100 mils for the steps in inches.
    double gridStep(int index) const;
    /// The step at which objects are picked: half a millimetre, or half the finest step in inches.
    double pickStep(int index) const;
};

} // namespace quimbel
