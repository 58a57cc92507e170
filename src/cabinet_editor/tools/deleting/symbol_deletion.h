#pragma once

namespace quimbel {
class TSymbole;
} // namespace quimbel

namespace quimbel::mokran {

class CabinetHost;

/// What becomes of the symbol's entry in the equipment list.
enum class ListEntry { BackToPlace, Deleted };

/// One undo step, with the journal of what went with the symbol. Nothing changes when the user
/// cancels the question about a master's slaves.
void SupprimerSymbole(CabinetHost& host, const TSymbole& symbol, ListEntry entry);

} // namespace quimbel::mokran
