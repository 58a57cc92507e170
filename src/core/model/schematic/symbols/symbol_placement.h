#pragma once

namespace quimbel {

class FolioDocument;
class TSymbole;

/// Adds a copy of the symbol. A master or a slave gets a new identifier, and a slave takes the
/// first free entry of its master that is reserved for its file, and the master's name.
///
/// Gives the placed symbol; null when the master has no such entry, which `AfficherMsg` tells the
/// user. The wires under it are not cut.
TSymbole* AddNewSymbole(FolioDocument& document, const TSymbole& symbol, bool AfficherMsg = true);

} // namespace quimbel
