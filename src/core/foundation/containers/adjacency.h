#pragma once

#include <cassert>
#include <span>
#include <vector>

namespace quimbel {

/// Lists of integers, one per row, all in one block with an offset per row. Building and freeing
/// them costs a few allocations rather than one per row, and rows read in turn are read in order
/// from memory: what a graph of many thousand small lists of neighbours needs.
class Adjacency {
public:
    Adjacency() = default;

    /// `each(add)` calls `add(row, entry)` for every entry, and is called twice: once to count the
    /// entries of each row, once to fill them in. Each row keeps its entries in the order given.
    template <typename Each>
    Adjacency(int rows, Each each) : offsets_(std::size_t(rows) + 1, 0)
    {
        each([&](int row, int) { ++offsets_[std::size_t(row) + 1]; });
        for (std::size_t row = 1; row < offsets_.size(); ++row)
            offsets_[row] += offsets_[row - 1];

        entries_.resize(std::size_t(offsets_.back()));
        std::vector<int> next(offsets_.begin(), offsets_.end() - 1);
        each([&](int row, int entry) { entries_[std::size_t(next[std::size_t(row)]++)] = entry; });
    }

    int rows() const { return offsets_.empty() ? 0 : int(offsets_.size()) - 1; }

    std::span<const int> operator[](int row) const
    {
        assert(row >= 0 && row < rows());
        const auto first = std::size_t(offsets_[std::size_t(row)]);
        const auto last = std::size_t(offsets_[std::size_t(row) + 1]);
        return std::span(entries_).subspan(first, last - first);
    }

private:
    std::vector<int> offsets_; ///< Where each row starts in `entries_`, and where the last ends.
    std::vector<int> entries_;
};

} // namespace quimbel
