#pragma once

#include "core/model/drawing_import/entity_kind.h"

#include <QStringList>

#include <array>

namespace quimbel {

/// What one layout gave: the entities of each chosen kind that passed the layer filter, those of
/// the kinds that are never converted, and those skipped for coordinates beyond a folio.
struct ImportReport {
    std::array<int, entityKindCount> kept{};
    std::array<int, ignoredKindCount> ignored{};
    int flatPolylines = 0; ///< Counted among the ignored, without a line of their own.
    int outOfRange = 0;

    int keptCount(EntityKind kind) const { return kept[std::size_t(kind)]; }
    int ignoredCount(IgnoredKind kind) const { return ignored[std::size_t(kind)]; }
    int ignoredTotal() const;
    /// "Point: 3", one line per kind that was ignored, in the order of the kinds.
    QStringList ignoredLines() const;
};

} // namespace quimbel
