#pragma once

// What the user can look at before choosing batch changes. None changes the document.

namespace quimbel {

class FolioDocument;

void reportMissingFonts(const FolioDocument& document);
void reportObjectsOutside(const FolioDocument& document);

} // namespace quimbel
