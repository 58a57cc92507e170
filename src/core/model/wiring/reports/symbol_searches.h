#pragma once

#include "core/foundation/geometry/point.h"
#include "core/model/object/object_list.h"

#include <QStringList>

namespace quimbel {

class TListSym;
class TSymbole;

/// Whether a symbol has its origin exactly there.
bool SymboleALaPosition(const TListSym& symbols, int folio, TPoint position);

struct StripTerminals {
    Selection<const TSymbole> symbols; ///< By name.
    QStringList names;                 ///< Without their levels, once each, in alphabetical order.
};

/// The terminal symbols of a strip. Letter case counts.
StripTerminals ChercherBorneDuBornier(const TListSym& symbols, const QString& strip);

} // namespace quimbel
