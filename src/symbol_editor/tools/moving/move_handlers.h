#pragma once

#include "core/editor/tools/editing/target.h"
#include "symbol_editor/window/detection.h"

namespace quimbel {
class SymbolHost;
}

namespace quimbel::plenor {

/// What the move tool of a symbol window grabs, in the order in which the kinds are tried.
TargetFinder<MoveTarget> symbolMoveTargets(SymbolHost& host, const TDetection& filter);

} // namespace quimbel::plenor
