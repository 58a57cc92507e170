#pragma once

#include "core/foundation/line_format/document_reader.h"
#include "core/foundation/line_format/document_writer.h"
#include "core/model/folio/folios.h"

namespace quimbel {

/// The page, frame, title block, views and locks, then the revision names and the backgrounds,
/// without the folio's own closing "#FIN". What a missing section would give is left as it is.
void writeFolioSections(DocumentWriter& writer, const TFolio& folio);
void readFolioSections(const Block& block, TFolio& folio);

/// The count and the blocks of a schematic's folios; nothing when it has none.
void writeFolios(DocumentWriter& writer, const TListFolioZV& folios);
/// Appends them. Up to version 1, a block has no background symbols and a single "#FIN".
void readFolios(const Block& document, int majorVersion, TListFolioZV& folios);

} // namespace quimbel
