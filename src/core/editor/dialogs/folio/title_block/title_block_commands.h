#pragma once

// These act on the title block of the visible folio.

namespace quimbel {

class EditorHost;

void MenuCartoucheSupprimer(EditorHost& host);
void MenuCartoucheIntegrer(EditorHost& host);
void MenuCartoucheEditer(EditorHost& host);

} // namespace quimbel
