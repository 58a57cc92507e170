#pragma once

#include "schematic_editor/tools/editing/schematic_pick.h"

// The delete tool's handlers for symbols and wiring.

namespace quimbel::zarvel {

std::optional<Target> deleteJunction(const SchematicPick& pick);
std::optional<Target> deleteNumber(const SchematicPick& pick);
std::optional<Target> deleteFolioReference(const SchematicPick& pick);
std::optional<Target> deleteCableDefinition(const SchematicPick& pick);
std::optional<Target> deleteWire(const SchematicPick& pick);
std::optional<Target> deleteCable(const SchematicPick& pick);
std::optional<Target> deleteCableEntry(const SchematicPick& pick);
std::optional<Target> deleteStrip(const SchematicPick& pick);
std::optional<Target> deleteSymbol(const SchematicPick& pick);

/// A press on the text of a folio reference deletes nothing: it shows the other side.
std::optional<Target> followInsteadOfDeleting(const SchematicPick& pick);

void Btn_SupprimerTousNumero(SchematicHost& host);

} // namespace quimbel::zarvel
