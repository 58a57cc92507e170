#pragma once

#include "core/model/symbol/list/symbol_index.h"

namespace quimbel {

/// Appends copies of the symbols to `target`. The links among them are kept, under identifiers
/// that `target` does not use; a link to a symbol that is not copied is dropped, and so is every
/// link with `SupprimerRefC`.
void Dupliquer(const TListSym& source, TListSym& target, bool SupprimerRefC);
/// The same with identifiers drawn from a pool, when `target` is not the final list.
void Dupliquer(const TListSym& source, TListSym& target, IdentifierPool& identifiers,
               bool SupprimerRefC);

/// Frees the slaves whose master is not in the list. They keep their kind of contact.
void RefC_LibererEsclaveSansMaitre(TListSym& symbols);

/// Appends copies of the symbols of another schematic, whose folios come after the first
/// `folioShift` of `target`. They keep their identifiers, but for those that `target` uses.
void RefC_AjouterSchema(const TListSym& source, TListSym& target, int folioShift);

} // namespace quimbel
