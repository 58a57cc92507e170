#pragma once

namespace quimbel {

class EditorHost;

/// Puts the picture of the active folio on the clipboard, and writes the metafiles that the
/// "Export" options ask for beside the document.
void MenuCopierToutFolio(EditorHost& host);

} // namespace quimbel
