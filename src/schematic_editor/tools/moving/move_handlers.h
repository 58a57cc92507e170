#pragma once

#include "schematic_editor/tools/editing/schematic_pick.h"

// The move tool's handlers for symbols and wiring.

namespace quimbel::zarvel {

std::optional<MoveTarget> moveWire(const SchematicPick& pick);
std::optional<MoveTarget> moveCable(const SchematicPick& pick);
std::optional<MoveTarget> moveJunction(const SchematicPick& pick);
std::optional<MoveTarget> moveNumber(const SchematicPick& pick);
std::optional<MoveTarget> moveFolioReference(const SchematicPick& pick);
std::optional<MoveTarget> moveCableEntry(const SchematicPick& pick);
std::optional<MoveTarget> moveCableDefinition(const SchematicPick& pick);
std::optional<MoveTarget> moveStrip(const SchematicPick& pick);
std::optional<MoveTarget> moveSymbol(const SchematicPick& pick);

/// A press on the text of a folio reference moves nothing: it shows the other side.
std::optional<MoveTarget> followInsteadOfMoving(const SchematicPick& pick);

} // namespace quimbel::zarvel
