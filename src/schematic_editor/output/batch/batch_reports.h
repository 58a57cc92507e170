#pragma once

// What the user can look at before choosing batch changes. None changes the document.

namespace quimbel {
class FolioDocument;
}

namespace quimbel::zarvel {

struct TOption;

void reportMissingFonts(const FolioDocument& document);
void reportObjectsOutside(const FolioDocument& document);
/// Opens in the text editor a list of the wire types with their colours.
void listWireColors(const TOption& options);

} // namespace quimbel::zarvel
