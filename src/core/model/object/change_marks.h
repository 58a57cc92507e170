#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quimbel {

/// Which objects of a list one reader of it (undo, or an index) has to look at again: those
/// reached for writing since it last looked, and every one from the first place where objects
/// were added, moved or removed.
///
/// Each object carries one flag per reader, so that an object reached twice is listed once.
class ChangeMarks {
public:
    using Flags = std::uint8_t;

    explicit ChangeMarks(Flags flag) : flag_(flag) {}

    void mark(int index, Flags& flags)
    {
        if (flags & flag_)
            return;
        flags |= flag_;
        if (index < unsettledFrom_)
            marked_.push_back(index);
    }

    /// Objects from `index` on stand elsewhere than when the reader last looked.
    void moved(int index) { unsettledFrom_ = std::min(unsettledFrom_, index); }
    void markAll() { moved(0); }

    /// The first place from which every object is to be looked at.
    int unsettledFrom() const { return unsettledFrom_; }

    /// The places to look at in a list of `count`, ascending, each once.
    std::vector<int> pending(int count) const;

    /// The reader has looked at every pending place of a list of `count`, and cleared the flags.
    void settle(int count)
    {
        marked_.clear();
        unsettledFrom_ = count;
    }

    Flags flag() const { return flag_; }

private:
    Flags flag_;
    std::vector<int> marked_;
    int unsettledFrom_ = 0;
};

} // namespace quimbel
