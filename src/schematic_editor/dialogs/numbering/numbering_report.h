#pragma once

#include "core/model/object/folio_set.h"
#include "core/model/wiring/wire_list.h"
#include "core/model/wiring/wire_number.h"

namespace quimbel {
class TSchema;
}

namespace quimbel::zarvel {

/// The end of a numbering's journal: the wires left without a number, then the numbers added,
/// in full, by folio and by number. `showJournal` shows it even when nothing went wrong.
void reportNumbering(const TSchema& schema, const TSetFolio& folios,
                     const Selection<TNumero>& added, const Wires& faulty, bool showJournal);

} // namespace quimbel::zarvel
