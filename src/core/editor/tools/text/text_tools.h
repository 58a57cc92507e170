#pragma once

namespace quimbel {

class EditorHost;

// Each opens its dialog, then hangs the new object on the pointer.
void Btn_Texte(EditorHost& host);
void Btn_ZoneTexte(EditorHost& host);
void Btn_PlacerNote(EditorHost& host);

/// The clipboard's text, as a text or, when it has several lines, as a text zone.
void MenuEditionCollerTexte(EditorHost& host);

} // namespace quimbel
