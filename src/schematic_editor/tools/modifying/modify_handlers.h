#pragma once

#include "schematic_editor/tools/editing/schematic_pick.h"

// The modify tool's handlers for symbols and wiring.

namespace quimbel::zarvel {

std::optional<Target> modifyNumber(const SchematicPick& pick);
std::optional<Target> modifySymbol(const SchematicPick& pick);
std::optional<Target> modifyFolioReference(const SchematicPick& pick);
std::optional<Target> modifyCableEntry(const SchematicPick& pick);
std::optional<Target> modifyJunction(const SchematicPick& pick);
std::optional<Target> modifyCableDefinition(const SchematicPick& pick);
std::optional<Target> modifyWire(const SchematicPick& pick);
std::optional<Target> modifyCable(const SchematicPick& pick);

/// A press on the text of a folio reference shows the other side.
std::optional<Target> followInsteadOfModifying(const SchematicPick& pick);

} // namespace quimbel::zarvel
