#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace quimbel {

/// The saved copies of a list's objects at one moment, in runs of a fixed length.
///
/// A capture that changed a few objects makes new runs for those alone and shares every other run
/// with the capture before it, so that taking one costs what changed, not the length of the list.
class SavedObjects {
public:
    using Entry = std::shared_ptr<const void>;
    static constexpr int runLength = 256;

    int size() const { return size_; }
    const Entry& operator[](int index) const
    {
        return (*runs_[std::size_t(index / runLength)])[std::size_t(index % runLength)];
    }

    int runCount() const { return int(runs_.size()); }
    /// Whether both hold the very same run there, and so the same entries.
    bool sharesRun(const SavedObjects& other, int run) const;

    /// The capture that follows `previous` (which may be null) for a list of `count` objects.
    /// Only the entries at `changed` (ascending) may differ from those of `previous`; the others
    /// are taken as they were. `entryAt(index)` gives the entry now at an index. Gives `previous`
    /// itself when no entry differs.
    static std::shared_ptr<const SavedObjects>
    following(const std::shared_ptr<const SavedObjects>& previous, int count,
              const std::vector<int>& changed, const std::function<const Entry&(int)>& entryAt);

private:
    using Run = std::vector<Entry>;

    static int runsFor(int count) { return (count + runLength - 1) / runLength; }
    static int lengthOf(int run, int count) { return std::min(runLength, count - run * runLength); }

    std::vector<std::shared_ptr<const Run>> runs_;
    int size_ = 0;
};

using ListSnapshot = std::shared_ptr<const SavedObjects>;

} // namespace quimbel
