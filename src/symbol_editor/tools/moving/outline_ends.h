#pragma once

#include "core/model/drawing/contour.h"

#include <unordered_map>
#include <vector>

namespace quimbel::plenor {

/// The outlines of a symbol by their end points, gathered in one pass: what shares a corner is
/// then found without comparing every outline with every other.
class OutlineEnds {
public:
    explicit OutlineEnds(const TListContour& outlines);

    /// Every outline with an end there, in list order.
    const std::vector<int>& at(TPoint point) const;

private:
    std::unordered_map<TPoint, std::vector<int>> ends_;
};

/// `ContoursAuPoint`: every outline with an end at the point.
std::vector<int> ContoursAuPoint(const TListContour& outlines, TPoint point);

/// `ContoursAdjacents`: every other outline with an end on either end of that one.
std::vector<int> ContoursAdjacents(const TListContour& outlines, int index);

/// Turns the outline, if need be, so that its end at the point is its `A2`.
void endAt(TContour& outline, TPoint point);

} // namespace quimbel::plenor
