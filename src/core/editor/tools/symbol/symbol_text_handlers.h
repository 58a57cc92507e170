#pragma once

#include "core/editor/tools/editing/target.h"

// The move tool's handlers for the texts that belong to a symbol.

namespace quimbel {

class TVisible;

std::optional<MoveTarget> movePinNumber(const Pick& pick);
std::optional<MoveTarget> movePinName(const Pick& pick);
std::optional<MoveTarget> moveSymbolField(const Pick& pick);
std::optional<MoveTarget> moveSymbolLocation(const Pick& pick);
std::optional<MoveTarget> moveCrossReferences(const Pick& pick);

/// Drags one anchor of an object, which shows highlighted meanwhile.
std::unique_ptr<Drag> dragAnchorOf(const Pick& pick, const QString& operation,
                                   const TVisible& owner, const TPoint& anchor);

} // namespace quimbel
