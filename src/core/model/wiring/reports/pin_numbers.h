#pragma once

#include "core/model/wiring/reports/wire_number_list.h"

namespace quimbel {

class TSchema;
class TSetFolio;

/// The wire number that reaches each pin of the symbols on the chosen folios: one record per pin,
/// symbol by symbol in list order and pin by pin. A pin takes the first wire through its point,
/// and the number of that wire's potential, or "?" when it has none; a pin with no wire has none
/// and "Non reliée". Potentials are followed over the objects of the chosen folios alone.
/// The time grows with the objects of those folios, not with their square.
TListSymNum ListerNumerosDesBroches(const TSchema& schema, const TSetFolio& folios,
                                    bool linkByNumber);

} // namespace quimbel
