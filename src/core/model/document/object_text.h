#pragma once

#include "core/foundation/geometry/point.h"

#include <QString>

#include <optional>

namespace quimbel {

class FolioDocument;
class TSymbole;
class TTableau;
struct TRefCroise;

/// One line about a symbol, for lists and messages. With the name KM1, the value 24V and the file
/// Bobine, the codes give:
///
///     0  KM1, 24V                              7  Symbole KM1 ( Bobine )
///     1  KM1, 24V (Folio 2)                    8  Folio 2: KM1, Bobine [maître]
///     2  KM1, 24V   [ Symbole lié:2  ]         9  Folio 2: KM1, Bobine
///     3  02 - KM1                             10  Folio 2 (02-B4): KM1, Bobine [maître]
///     4  KM1                                  11  Folio 2 - KM1
///     5  KM1 - Bobine                         12  KM1: Folio 2 (02-B4), Bobine
///     6  KM1, 24V ( Bobine )
/// Codes 10 and 12 place the symbol by its `centre` when it was measured already.
QString TexteInfo_Symbole(const FolioDocument& document, const TSymbole& symbol, int code,
                          std::optional<TPoint> centre = std::nullopt);

/// The same for the lists of linked symbols:
///
///     0  KM1                                   3  KM1 - Bobine
///     1  KM1 - Folio 2 ( Commande ) - Bobine   4  KM1 - Folio 2
///     2  KM1 - Folio 2 - Relais\Bobine         5  KM1 ( Bobine - Folio 2 )
QString TexteInfo_RefCroise(const FolioDocument& document, const TSymbole& symbol, int code);
QString TexteInfo_RefCroise(const FolioDocument& document, const TRefCroise& entry);

/// Codes 0 and 1 give the title and the size, 2 and 3 the title and the folio, 4 the size alone.
QString TexteInfo_Tableau(const FolioDocument& document, const TTableau& table, int code);

} // namespace quimbel
