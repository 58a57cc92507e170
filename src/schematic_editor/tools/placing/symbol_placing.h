#pragma once

#include "core/editor/tools/symbol/symbol_tool.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

/// What the schematic adds to placing a symbol: it opens the wires under it, warns of pins off
/// the snap, and opens the symbol's dialog when the options ask.
SymbolPlacing schematicPlacing(SchematicHost& host);

/// Starts placing copies of a symbol.
void PlacerNewSymbole(SchematicHost& host, TSymbole symbol, int size = normalSize);
/// The same from a file, with a warning when it is missing. With a master, the copies become its
/// slaves.
void PlacerNewSymbole(SchematicHost& host, const QString& path, int size = normalSize,
                      std::optional<TParamRefCroise::Master> master = {});

} // namespace quimbel::zarvel
