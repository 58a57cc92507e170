#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <unordered_map>

namespace quimbel {

/// Where each object of a list stands, by address, so that finding one costs the same at any size.
///
/// Filled at the first look-up, and extended at the next one for objects appended since; the list
/// forgets it whenever its objects change places. Look-ups come from several threads at once while
/// undo compares, so filling is guarded; once filled, reading needs no lock, because the list only
/// changes when nobody reads it.
class ObjectPositions {
public:
    ObjectPositions() = default;
    /// A copy or a move belongs to another list, whose objects live elsewhere.
    ObjectPositions(const ObjectPositions&) noexcept {}
    ObjectPositions& operator=(const ObjectPositions&) noexcept
    {
        forget();
        return *this;
    }
    /// The objects leave with the moved list's slots, so neither table may keep them.
    ObjectPositions(ObjectPositions&& other) noexcept { other.forget(); }
    ObjectPositions& operator=(ObjectPositions&& other) noexcept
    {
        forget();
        other.forget();
        return *this;
    }

    void forget()
    {
        positions_.clear();
        counted_.store(0, std::memory_order_relaxed);
    }

    /// Objects from `first` on are about to move or leave; `objectAt(index)` still gives the
    /// address of each, so that only their entries go.
    void forgetFrom(int first, auto&& objectAt)
    {
        const int counted = counted_.load(std::memory_order_relaxed);
        if (first == 0) {
            forget();
            return;
        }
        for (int index = first; index < counted; ++index)
            positions_.erase(objectAt(index));
        if (first < counted)
            counted_.store(first, std::memory_order_release);
    }

    /// The position of `object` among `count`; -1 when it is not there. `objectAt(index)` gives
    /// the address at each position.
    int find(const void* object, int count, auto&& objectAt) const
    {
        if (counted_.load(std::memory_order_acquire) < count)
            fill(count, objectAt);
        const auto found = positions_.find(object);
        return found == positions_.end() ? -1 : found->second;
    }

private:
    void fill(int count, auto& objectAt) const
    {
        const std::lock_guard lock(filling_);
        int counted = counted_.load(std::memory_order_relaxed);
        if (counted >= count)
            return;
        positions_.reserve(std::size_t(count));
        for (; counted < count; ++counted)
            positions_.emplace(objectAt(counted), counted);
        counted_.store(count, std::memory_order_release);
    }

    mutable std::mutex filling_;
    mutable std::unordered_map<const void*, int> positions_;
    mutable std::atomic<int> counted_ = 0; ///< Positions below this one are in the table.
};

} // namespace quimbel
