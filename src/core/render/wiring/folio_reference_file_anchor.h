#pragma once

#include "core/render/canvas/file_anchor.h"

namespace quimbel {

struct T1RenvoiFolio;
struct TPolice;

/// Where a file anchors the texts of an end of a folio reference (`end` 1 the start, 2 the
/// arrival), level or upright; none for an end that points nowhere. The points lie beyond the
/// dart by steps of the font's height.
std::optional<FileAnchor> targetFileAnchor(const T1RenvoiFolio& side, int end, bool upright,
                                           const TPolice& font);
/// The same for the device's text of a table-style reference, which lies beside the target.
std::optional<FileAnchor> deviceFileAnchor(const T1RenvoiFolio& side, int end, bool upright,
                                           const TPolice& font);

} // namespace quimbel
