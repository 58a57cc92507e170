#pragma once

namespace quimbel {
class EditorHost;
class FolioBlock;
} // namespace quimbel

namespace quimbel::mokran {

/// Puts a picture of a part of the cabinet on the system clipboard, 2 mm round its objects, at
/// the folio's scale and without its notes; and writes it beside the cabinet as WMF and EMF
/// when the options ask for it. A failure to write is shown.
void ExporterBlocMetafichier(EditorHost& host, const FolioBlock& part);

} // namespace quimbel::mokran
