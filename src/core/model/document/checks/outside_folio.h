#pragma once

#include "core/model/object/folio_set.h"

#include <QStringList>

namespace quimbel {

class FolioDocument;

/// A line for each object of the folio that is not wholly on its page, after one that names the
/// folio; empty when there is none.
QStringList ObjetHorsFolio(const FolioDocument& document, int folio);
/// Deletes those objects. The slaves of a deleted master stay, and lose their links.
void removeObjectsOutside(FolioDocument& document, const TSetFolio& folios);

enum class OutsideChoice { NoneFound, Cancelled, Kept, Removed };

/// Asks what to do with those objects, and lists them in the journal, without removing any: for
/// a dialog that asks all its questions before it changes the document.
OutsideChoice askAboutObjectsOutside(const FolioDocument& document, const TSetFolio& folios,
                                     const QString& intro, bool showFileName = false);

/// Asks what to do with those objects before an operation that needs none, and lists them in the
/// journal. `intro` starts the question.
OutsideChoice ObjetHorsFolio(FolioDocument& document, const TSetFolio& folios, const QString& intro,
                             bool showFileName = false);

} // namespace quimbel
