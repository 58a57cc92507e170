#pragma once

#include <QString>

#include <array>

namespace quimbel::plenor {

/// The kinds of entity that a symbol cannot hold, counted for the report, in its order.
enum class IgnoredEntity {
    Point,
    Leader,
    Dimension,
    Insert,
    MText,
    Hatch,
    Image,
    Region,
    Ole2Frame,
    FlatPolygon,
    XRef,
};

inline constexpr int ignoredEntityKinds = 11;

/// "Point", "Maitre (Leader)"...
QString ignoredEntityLabel(IgnoredEntity kind);

struct IgnoredCounts {
    std::array<int, ignoredEntityKinds> counts{};

    void count(IgnoredEntity kind) { ++counts[std::size_t(kind)]; }
    int total() const;
    /// "Point: 3\r", one line for each kind met, in order.
    QString listText() const;
};

} // namespace quimbel::plenor
