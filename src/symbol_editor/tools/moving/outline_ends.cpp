/*
 * Maps each end point to the indices of the outlines that end there, and answers corner and
 * neighbour queries from a map built afresh on each call.
 */
#include "symbol_editor/tools/moving/outline_ends.h"

#include <algorithm>

namespace quimbel::plenor {

OutlineEnds::OutlineEnds(const TListContour& outlines)
{
    ends_.reserve(outlines.size() * 2);
    for (int index = 0; index < int(outlines.size()); ++index) {
        const TContour& outline = outlines[index];
        ends_[outline.A1].push_back(index);
        // A zero-length outline would otherwise be listed twice at its one point.
        if (outline.A2 != outline.A1)
            ends_[outline.A2].push_back(index);
    }
}

const std::vector<int>& OutlineEnds::at(TPoint point) const
{
    static const std::vector<int> none;
    const auto found = ends_.find(point);
    return found != ends_.end() ? found->second : none;
}

std::vector<int> ContoursAuPoint(const TListContour& outlines, TPoint point)
{
    // The index is a temporary, so its list has to be returned as a copy.
    return OutlineEnds(outlines).at(point);
}

std::vector<int> ContoursAdjacents(const TListContour& outlines, int index)
{
    const OutlineEnds ends(outlines);
    const TContour& outline = outlines.at(std::size_t(index));
    std::vector<int> adjacent;
    for (const TPoint end : {outline.A1, outline.A2}) {
        for (const int other : ends.at(end)) {
            if (other != index && std::ranges::count(adjacent, other) == 0)
                adjacent.push_back(other);
        }
    }
    // The ends are visited `A1` first: neighbour 4 there and neighbour 1 at `A2` are gathered as
    // 4, 1 and put back in list order as 1, 4.
    std::ranges::sort(adjacent);
    return adjacent;
}

void endAt(TContour& outline, TPoint point)
{
    if (outline.A2 != point && outline.A1 == point)
        outline.Permuter();
}

} // namespace quimbel::plenor
