#pragma once

#include "core/editor/tools/editing/target.h"

// Images under the move, modify and delete tools.

namespace quimbel {

std::optional<MoveTarget> moveImage(const Pick& pick);
std::optional<MoveTarget> moveTitleBlockImage(const Pick& pick);

std::optional<Target> modifyImage(const Pick& pick);
std::optional<Target> modifyTitleBlockImage(const Pick& pick);

std::optional<Target> deleteImage(const Pick& pick);
std::optional<Target> deleteTitleBlockImage(const Pick& pick);

} // namespace quimbel
