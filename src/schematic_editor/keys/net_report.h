#pragma once

namespace quimbel {
struct PointerEvent;
}

namespace quimbel::zarvel {

class SchematicHost;

/// Tells, once per window, that slanted wires may break the nets. `inReport` keeps the journal's
/// page, which the caller has begun.
void warnOfObliqueWires(SchematicHost& host, bool inReport);

/// Highlights the net under the pointer, and lists in the journal what it reaches.
void AfficherReseau(SchematicHost& host, const PointerEvent& pointer, bool showProgress);

} // namespace quimbel::zarvel
