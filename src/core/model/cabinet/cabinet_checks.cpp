/*
 * Runs the product check of folio documents on a cabinet, under a heading of its own.
 */
#include "core/model/cabinet/cabinet_checks.h"

#include "core/model/cabinet/cabinet.h"

namespace quimbel {

int VerifierProduitSymbole(const TArmoire& cabinet, const TSetSpecialQH& kinds)
{
    // Without the cast, the call would choose this same overload and recurse without end.
    return VerifierProduitSymbole(static_cast<const FolioDocument&>(cabinet), kinds,
                                  tr("Liste des produits avec une classe ou un code non définis"));
}

} // namespace quimbel
