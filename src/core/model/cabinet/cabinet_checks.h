#pragma once

#include "core/model/wiring/rules/preliminary_checks.h"

// The load checks of a cabinet are those of every document of folios (document/checks/); what
// differs is here.

namespace quimbel {

class TArmoire;

/// Lists in the journal, folio by folio, the mounted symbols of those kinds that have no
/// product. Gives how many.
int VerifierProduitSymbole(const TArmoire& cabinet, const TSetSpecialQH& kinds);

} // namespace quimbel
