#pragma once

#include "project_printer/project/folio_entry.h"

namespace quimbel {
class FolioDocument;
}

namespace quimbel::tessup {

/// After a document was read: the files that it names are checked into the journal, which shows
/// itself when it found something; the empty fields of its symbols are hidden, and a schematic's
/// cross-reference tables are placed again.
void checkLoadedDocument(FolioDocument& document, TNatureFolio nature);

} // namespace quimbel::tessup
