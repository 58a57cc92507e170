#pragma once

#include <functional>
#include <optional>

namespace quimbel {

class TListDst;

struct MergeTolerances {
    double distance = 0; ///< From an end of one stroke to the other, in the model's units.
    double slope = 0;    ///< Between the two slopes, dy / dx.
};

struct MergeCounts {
    int before = 0;
    int after = 0;

    /// The saving, in percent; 0 without strokes.
    double reduction() const;
};

/// Asked between strokes; true ends the merge.
using StopRequest = std::function<bool()>;

/// Joins the straight strokes that continue one another into single strokes. The other drawings
/// stay where they are in the list; the merged strokes follow them. Strokes of one line are
/// found by one sort, so the work grows as n log n. Stopped, it leaves the list as it was.
std::optional<MergeCounts> mergeStrokes(TListDst& drawings, const MergeTolerances& tolerances,
                                        const StopRequest& stopRequested = {});

} // namespace quimbel
