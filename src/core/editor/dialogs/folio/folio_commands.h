#pragma once

// The commands on whole folios that ask more than their dialog does.

namespace quimbel {

class EditorHost;

void MenuNouveauFolio(EditorHost& host);
void MenuInsererFolio(EditorHost& host);
void MenuAfficherLeFolio(EditorHost& host);
void MenuEffacerFolio(EditorHost& host);
void MenuSupprimerFolio(EditorHost& host);
void MenuDupliquerFolio(EditorHost& host);
void MenuCadreRepere(EditorHost& host);

} // namespace quimbel
