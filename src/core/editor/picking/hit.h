#pragma once

#include "core/foundation/geometry/point.h"

namespace quimbel {

/// The object under the pointer and which part of it; false when there is none.
template <typename T>
struct Hit {
    const T* object = nullptr;
    TPositionSD part = TPositionSD::pNul;
    int index = -1; ///< Of a pin, a field or a side, where the test says so.

    explicit operator bool() const { return object != nullptr; }
    const T& operator*() const { return *object; }
    const T* operator->() const { return object; }
};

} // namespace quimbel
