#pragma once

#include "core/foundation/line_format/document_reader.h"
#include "core/foundation/line_format/document_writer.h"
#include "core/model/folio/folios.h"

namespace quimbel {

/// The page, frame, title block, views and locks, then the revision names and the backgrounds,
/// without the folio's own closing "#FIN". What a missing section would give is left as it is.
void writeFolioSections(DocumentWriter& writer, const TFolio& folio);
void readFolioSections(const Block& block, TFolio& folio);
/// The two halves of the above, between which a kind of folio may write sections of its own.
void writeSheetSections(DocumentWriter& writer, const TFolio& folio);
void writeBackgroundSections(DocumentWriter& writer, const TFolio& folio);

/// What a kind of folio writes between the halves, and reads back from its block.
struct OwnFolioSections {
    std::function<void(DocumentWriter&, const TFolio&)> write;
    std::function<void(const Block&, TFolio&)> read;
};

/// The count and the blocks of a document's folios; nothing when it has none.
void writeFolios(DocumentWriter& writer, const TListFolio& folios,
                 const OwnFolioSections& own = {});
/// Appends them. Up to version 1, a block has no background symbols and a single "#FIN".
void readFolios(const Block& document, int majorVersion, TListFolio& folios,
                const OwnFolioSections& own = {});

} // namespace quimbel
