#pragma once

#include "schematic_editor/tools/editing/schematic_pick.h"

namespace quimbel::zarvel {

/// Shows the other side of a folio reference, highlighted.
void AllerAuRenvoiFolio(SchematicHost& host, const Hit<TRenvoiFolio>& side);

/// Does so when the pointer is on a reference's text. False when it is not.
bool followReferenceAt(SchematicHost& host, const PointerEvent& event);

/// The same as a handler of the modify and delete tools.
std::optional<Target> followReferenceTarget(const SchematicPick& pick, const QString& help);

} // namespace quimbel::zarvel
