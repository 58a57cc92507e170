#pragma once

#include <memory>

namespace quimbel {

class EditorHost;
class FolioDocument;

// Cheap copies of a window's document, on which a dialog tries its settings as they are typed.

/// Its settings and its folios, with nothing drawn on them.
std::unique_ptr<FolioDocument> bareFolios(const EditorHost& host);
/// The same, with the objects of the visible folio.
std::unique_ptr<FolioDocument> visibleFolioExcerpt(const EditorHost& host);

} // namespace quimbel
