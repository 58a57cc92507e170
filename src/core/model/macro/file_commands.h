#pragma once

// The commands that give a macro its schematic, write it, append other documents to it and hand
// it to the schematic editor.

namespace quimbel::macro {

class MacroSession;

void OuvrirFichierMacro(MacroSession& session);
void OuvrirSchema(MacroSession& session);
void OuvrirModele(MacroSession& session);
void SauverFichier(MacroSession& session);
void SauverFichierSous(MacroSession& session);
void AjouterFichierComplet(MacroSession& session);
void AjouterFichierFolioUn(MacroSession& session);
void ExecuterZarvel(MacroSession& session);

} // namespace quimbel::macro
