#pragma once

#include "core/model/document/folio_document.h"

namespace quimbel {

/// The document of a window has the folio index of each of its lists, built when its folios were
/// first drawn; a copy has none. Given to a copy with the timer paused, so that a command is timed
/// on the document as the window holds it.
inline void indexAsShown(const FolioDocument& document)
{
    // A list builds its index by folio when it is first asked what one folio holds.
    for (const AnyFolioList* list : document.folioLists())
        list->NombreObjet(0);
}

} // namespace quimbel
