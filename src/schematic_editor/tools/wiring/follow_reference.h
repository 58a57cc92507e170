#pragma once

#include "core/editor/picking/hit.h"

namespace quimbel {
struct PointerEvent;
class TRenvoiFolio;
} // namespace quimbel

namespace quimbel::zarvel {

class SchematicHost;

/// Shows the other side of a folio reference, highlighted.
void AllerAuRenvoiFolio(SchematicHost& host, const Hit<TRenvoiFolio>& side);

/// Does so when the pointer is on a reference's text. False when it is not.
bool followReferenceAt(SchematicHost& host, const PointerEvent& event);

} // namespace quimbel::zarvel
