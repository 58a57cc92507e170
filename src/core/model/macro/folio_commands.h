#pragma once

// The commands that add, delete, empty and number the folios of the macro schematic.

namespace quimbel::macro {

class MacroSession;

void AjouterFolio(MacroSession& session);
void SupprimerFolioNumeroOrdre(MacroSession& session);
void SupprimerFolioNumero(MacroSession& session);
void SupprimerFolioNom(MacroSession& session);
void EffacerFolioNumeroOrdre(MacroSession& session);
void EffacerFolioNumero(MacroSession& session);
void EffacerFolioNom(MacroSession& session);
void NumeroterFolioNumero(MacroSession& session);
void NumeroterFolioNom(MacroSession& session);
void NumeroterFolioNumeroNom(MacroSession& session);

} // namespace quimbel::macro
