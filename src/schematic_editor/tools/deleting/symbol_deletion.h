#pragma once

namespace quimbel {
class TSymbole;
}

namespace quimbel::zarvel {

class SchematicHost;

/// What becomes of the wires of a deleted symbol: the values of `GarderConducteurRelie`.
enum class SymbolWires { Deleted = 1, Kept, Rejoined };

/// One undo step. Nothing changes when the user cancels the question about a master's slaves.
void SupprimerSymbole(SchematicHost& host, const TSymbole& symbol, SymbolWires wires);

/// For the tool windows: no warning, and the wires stay.
void SupprimerSymboleMaitre(SchematicHost& host, const TSymbole& symbol);

} // namespace quimbel::zarvel
