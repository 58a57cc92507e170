#pragma once

#include "core/model/object/object_list.h"

#include <array>

namespace quimbel {

/// A fixed number of things that users and files number from 1. A bad number is an Error.
template <typename T, int Count>
class OneBasedArray {
public:
    bool operator==(const OneBasedArray&) const = default;

    T& operator[](int number) { return items_[slot(number)]; }
    const T& operator[](int number) const { return items_[slot(number)]; }

    T* begin() { return items_.data(); }
    T* end() { return begin() + Count; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return begin() + Count; }

private:
    static int slot(int number)
    {
        if (number < 1 || number > Count)
            throwBadIndex(number);
        return number - 1;
    }

    std::array<T, Count> items_{};
};

} // namespace quimbel
