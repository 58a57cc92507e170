#pragma once

namespace quimbel::zarvel {

class SchematicHost;

/// Highlights and labels the active folio's symbols that are of a special kind or have a
/// priority pin.
void AfficherSymboleSpeciaux(SchematicHost& host);

/// Points at the active folio's priority pins.
void showPriorityPins(SchematicHost& host);

} // namespace quimbel::zarvel
