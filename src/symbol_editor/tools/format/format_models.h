#pragma once

#include "core/editor/tools/format/object_info.h"
#include "symbol_editor/window/detection.h"

namespace quimbel {
class SymbolHost;
}

namespace quimbel::plenor {

/// What the format painter of a symbol window takes as a model and gives its looks to, by kind
/// in the order in which they are tried: outline, closed outline, arc, pin, pin name, pin number,
/// text. A pin gives both its fonts, its name or its number only that one.
std::vector<TargetFinder<ObjectInfo>> symbolFormatModels(SymbolHost& host,
                                                         const TDetection& filter);

} // namespace quimbel::plenor
