#pragma once

#include "core/model/drawing_import/entity_kind.h"

#include <array>

namespace quimbel::plenor {

/// How many entities of each kind that a symbol cannot hold a drawing had.
struct IgnoredCounts {
    std::array<int, ignoredKindCount> counts{};

    void count(IgnoredKind kind) { ++counts[std::size_t(kind)]; }
    int total() const;
    /// "Point: 3\r", one line for each kind met, in the order of the kinds.
    QString listText() const;
};

} // namespace quimbel::plenor
