#pragma once

#include "core/editor/tools/editing/target.h"
#include "symbol_editor/window/detection.h"

namespace quimbel {
class SymbolHost;
}

namespace quimbel::plenor {

/// What the delete tool of a symbol window removes. A click asks for each object under the
/// pointer in turn, by kind, until one is deleted; an object refused leaves no undo step.
TargetFinder<Target> symbolDeleteTargets(SymbolHost& host, const TDetection& filter);

} // namespace quimbel::plenor
