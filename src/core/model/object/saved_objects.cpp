/*
 * Builds a capture by marking the runs that may differ, then taking each unmarked run from the
 * previous capture by pointer and refilling the marked ones through entryAt. sharesRun can
 * therefore compare pointers instead of entries.
 */
#include "core/model/object/saved_objects.h"

#include <algorithm>

namespace quimbel {

bool SavedObjects::sharesRun(const SavedObjects& other, int run) const
{
    return run < runCount() && run < other.runCount() && runs_[std::size_t(run)] &&
           runs_[std::size_t(run)] == other.runs_[std::size_t(run)];
}

std::shared_ptr<const SavedObjects>
SavedObjects::following(const std::shared_ptr<const SavedObjects>& previous, int count,
                        const std::vector<int>& changed,
                        const std::function<const Entry&(int)>& entryAt)
{
    const int runs = runsFor(count);
    std::vector<char> stale(std::size_t(runs), 0);
    // Each index must be below count, since it picks a slot in stale.
    for (const int index : changed)
        stale[std::size_t(index / runLength)] = 1;
    // A run that the previous capture lacks, or that had another length there, is made anew.
    const int previousSize = previous ? previous->size() : 0;
    // Growing from 600 to 700 objects keeps runs 0 and 1 but remakes run 2, whose length goes from
    // 88 to 188.
    for (int run = 0; run < runs; ++run) {
        if (run >= runsFor(previousSize) || lengthOf(run, previousSize) != lengthOf(run, count))
            stale[std::size_t(run)] = 1;
    }

    auto next = std::make_shared<SavedObjects>();
    next->size_ = count;
    next->runs_.reserve(std::size_t(runs));
    // Shrinking from 600 to 512 leaves no run stale, so only the size tells the captures apart.
    bool differs = !previous || previousSize != count;
    for (int run = 0; run < runs; ++run) {
        if (!stale[std::size_t(run)]) {
            // previous is not null here: without one, its size counts as 0 and every run is stale.
            next->runs_.push_back(previous->runs_[std::size_t(run)]);
            continue;
        }
        auto made = std::make_shared<Run>();
        made->reserve(std::size_t(lengthOf(run, count)));
        for (int index = run * runLength, last = index + lengthOf(run, count); index < last;
             ++index)
            made->push_back(entryAt(index));
        // An unchanged run is shared still, so that equal captures stay the same capture.
        if (run < runsFor(previousSize) && *previous->runs_[std::size_t(run)] == *made) {
            next->runs_.push_back(previous->runs_[std::size_t(run)]);
            continue;
        }
        next->runs_.push_back(std::move(made));
        differs = true;
    }
    if (!differs)
        return previous;
    return next;
}

} // namespace quimbel
