#include "core/model/object/change_marks.h"

#include <algorithm>

namespace quimbel {

std::vector<int> ChangeMarks::pending(int count) const
{
    const int unsettled = std::min(unsettledFrom_, count);
    std::vector<int> places;
    places.reserve(marked_.size() + std::size_t(count - unsettled));
    // Marks at or past the unsettled place may have gone stale as objects moved.
    for (const int index : marked_) {
        if (index < unsettled)
            places.push_back(index);
    }
    std::sort(places.begin(), places.end());
    for (int index = unsettled; index < count; ++index)
        places.push_back(index);
    return places;
}

} // namespace quimbel
