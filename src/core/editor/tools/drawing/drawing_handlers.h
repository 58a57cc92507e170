#pragma once

#include "core/editor/tools/editing/target.h"

// Drawings, with or without a text, and curves under the move, modify and delete tools.

namespace quimbel {

std::optional<MoveTarget> moveDrawing(const Pick& pick);
std::optional<MoveTarget> moveTitleBlockDrawing(const Pick& pick);
std::optional<MoveTarget> moveCaptionedDrawing(const Pick& pick);
std::optional<MoveTarget> moveCurve(const Pick& pick);

/// What "Transformer en symbole" does. Without one, the pop-up does not offer it.
using DrawingToSymbol = std::function<void(const TDessinDsT&)>;

std::optional<Target> modifyDrawing(const Pick& pick, const DrawingToSymbol& toSymbol);
std::optional<Target> modifyTitleBlockDrawing(const Pick& pick);
std::optional<Target> modifyCaptionedDrawing(const Pick& pick);
/// Only the head of a current arrow, which lies on a wire and must be found before it.
std::optional<Target> modifyCurrentArrow(const Pick& pick);
std::optional<Target> modifyCurve(const Pick& pick);

std::optional<Target> deleteDrawing(const Pick& pick);
std::optional<Target> deleteTitleBlockDrawing(const Pick& pick);
std::optional<Target> deleteCaptionedDrawing(const Pick& pick);
std::optional<Target> deleteCurve(const Pick& pick);

} // namespace quimbel
