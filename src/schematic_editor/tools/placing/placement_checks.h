#pragma once

#include "schematic_editor/window/schematic_host.h"

// What follows when a symbol comes to rest on a folio, newly placed or moved.

namespace quimbel::zarvel {

/// Opens the wires that run through the symbol, with a warning when they bear a number.
void CouperFilsSousSymbole(TSchema& schema, const TSymbole& symbol, const TOption& options);

/// Warns, unless the user has silenced it, of pins that no wire can reach at the window's snap.
void PlacerNewSymbole_VerifierPas(EditorHost& host, const TSymbole& symbol);

} // namespace quimbel::zarvel
