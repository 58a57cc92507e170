#pragma once

// The commands that place symbols and blocks, remove symbols by name and break the texts of
// table cells into lines.

namespace quimbel::macro {

class MacroSession;

void AjouterSymbole(MacroSession& session);
void AjouterBloc(MacroSession& session);
void SupprimerSymbole(MacroSession& session);
void SupprimerSymboleSurFolioOrdre(MacroSession& session);
void SupprimerSymboleSurFolioNumero(MacroSession& session);
void TransformerTableauRetourChariot(MacroSession& session);

} // namespace quimbel::macro
