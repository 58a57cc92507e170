#pragma once

#include "core/model/object/object_list.h"
#include "core/model/wiring/wires/folio_point.h"

#include <QHash>

#include <span>

namespace quimbel {

class TBroche;
class TListSym;
class TSymbole;

struct SymbolPin {
    const TSymbole* symbol = nullptr;
    const TBroche* pin = nullptr;
    int rank = 0; ///< By symbol, then by pin.
};

/// Finds pins by point, for one operation. It does not see later changes to the symbols.
class PinIndex {
public:
    explicit PinIndex(const TListSym& symbols);

    /// In list order.
    std::span<const SymbolPin> at(FolioPoint place) const;
    int countVisible(FolioPoint place) const;

private:
    QHash<FolioPoint, std::vector<SymbolPin>> pins_;
};

} // namespace quimbel
