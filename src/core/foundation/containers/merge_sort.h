#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace quimbel {

/// A stable sort that stays within bounds and ends whatever `less` answers. Some orders of the
/// documents (points equal within a tolerance, mixed criteria) are not strict weak orders, and
/// the standard sorts may run off the range on those.
template <typename Range, typename Less>
void mergeSort(Range& range, Less less)
{
    const auto first = std::begin(range);
    const std::ptrdiff_t size = std::end(range) - first;
    std::vector<std::iter_value_t<decltype(std::begin(range))>> buffer;

    for (std::ptrdiff_t width = 1; width < size; width *= 2) {
        for (std::ptrdiff_t start = 0; start + width < size; start += 2 * width) {
            auto out = first + start;
            auto right = out + width;
            const auto end = first + std::min(start + 2 * width, size);
            if (!less(*right, *(right - 1)))
                continue;

            buffer.assign(std::make_move_iterator(out), std::make_move_iterator(right));
            for (auto& left : buffer) {
                while (right != end && less(*right, left))
                    *out++ = std::move(*right++);
                *out++ = std::move(left);
            }
        }
    }
}

/// The same, by a comparison that answers with a negative, zero or positive number.
template <typename Range, typename Compare>
void mergeSortBy(Range& range, Compare compare)
{
    mergeSort(range, [&](const auto& a, const auto& b) { return compare(a, b) < 0; });
}

} // namespace quimbel
