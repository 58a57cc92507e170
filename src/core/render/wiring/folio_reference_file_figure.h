#pragma once

#include "core/render/canvas/figure_sink.h"

#include <optional>

namespace quimbel {

struct T1RenvoiFolio;

/// The stub and the dart of an end of a folio reference (`end` 1 the start, 2 the arrival) as a
/// file draws them, sized by the font's height alone; none for an end that points nowhere.
std::optional<FileFigure> dartFileFigure(const T1RenvoiFolio& side, int end, int fontHeight);

} // namespace quimbel
