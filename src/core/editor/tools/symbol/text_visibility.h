#pragma once

// Show or hide one kind of text on all the symbols of the active folio.

namespace quimbel {

class EditorHost;

/// Field 1 is the name, field 2 the value.
void MenuModifierChamp(EditorHost& host, int field, bool visible);
void MenuModifierNumeroBroche(EditorHost& host, bool visible);

} // namespace quimbel
