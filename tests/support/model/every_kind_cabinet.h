#pragma once

#include "core/model/cabinet/cabinet.h"

namespace quimbel {

/// A cabinet on two A4 folios with plates, "Platine" at scale 1 and "Porte" at scale 0.5. It
/// holds three rails (one of them at every default, on folio 0), two ducts, a reserved zone,
/// five mounted symbols (a master on folio 0 with its slave, two terminals, a breaker on folio
/// 1), free and field texts, a text zone, a note, drawings, a curve, a table, a revision, a
/// title block, a background symbol and three entries of equipment, two of them placed.
TArmoire everyKindCabinet();

/// A cabinet of that many folios, each with 40 mounted symbols, two rails and two ducts.
TArmoire largeCabinet(int folioCount);

/// A cabinet of that many folios made from the equipment list of the large schematic of as many:
/// each folio a perforated plate, four rails, four ducts and the folio's 40 symbols mounted, each
/// with its placed entry in the list.
TArmoire equipmentCabinet(int folioCount);

} // namespace quimbel
