#pragma once

#include "core/editor/host/edit.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/outside_folio.h"

namespace quimbel {

/// Before the object list, the objects that lie outside every folio are offered for deletion;
/// what that changes is one undo step of its own. `prepare` runs first, in the same step. False
/// when the user stops there.
template <typename Host>
bool offerObjectsOutsideFolios(Host& host, const auto& prepare)
{
    Edit<Host> edit(host, tr("Liste des objets"));
    prepare(edit.document());
    const TSetFolio every = edit.document().folios().SetFolioTous();
    if (ObjetHorsFolio(edit.document(), every, {}) == OutsideChoice::Cancelled)
        return false;
    edit.commitIfChanged();
    return true;
}

} // namespace quimbel
