/*
 * Files pins under their folio and position in one pass, so that lookups need no scan; the entries
 * point into the symbol list, which must outlive the index.
 */
#include "core/model/wiring/nets/pin_index.h"

#include "core/model/symbol/symbol_list.h"

namespace quimbel {

PinIndex::PinIndex(const TListSym& symbols)
{
    // Runs on from one symbol to the next: after a symbol with two pins, the next one starts at 2.
    int rank = 0;
    for (const TSymbole& symbol : symbols) {
        for (const TBroche& pin : symbol.LBr)
            pins_[{symbol.Folio, pin.Pos}].push_back({&symbol, &pin, rank++});
    }
}

std::span<const SymbolPin> PinIndex::at(FolioPoint place) const
{
    const auto found = pins_.constFind(place);
    return found == pins_.cend() ? std::span<const SymbolPin>() : *found;
}

int PinIndex::countVisible(FolioPoint place) const
{
    return int(std::ranges::count_if(
        at(place), [](const SymbolPin& each) { return each.symbol->BrocheVisible(*each.pin); }));
}

} // namespace quimbel
