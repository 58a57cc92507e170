#pragma once

#include "core/editor/tools/editing/target.h"
#include "symbol_editor/window/detection.h"

namespace quimbel {
class SymbolHost;
}

namespace quimbel::plenor {

/// What the modify tool of a symbol window opens or changes, in the order in which the kinds
/// are tried.
TargetFinder<Target> symbolModifyTargets(SymbolHost& host, const TDetection& filter);

} // namespace quimbel::plenor
