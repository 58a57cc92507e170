#pragma once

#include "core/model/document/folio_document.h"

namespace quimbel {

/// Called with the timer paused on the copy made for the next run. A copy starts without the
/// index of its objects by folio, which the window builds as soon as it paints a folio of the
/// document: the command that a user gives finds the index made, and so does the run.
inline void indexAsShown(const FolioDocument& document)
{
    for (const AnyFolioList* list : document.folioLists())
        list->objectsOn(document.activeFolio());
}

} // namespace quimbel
