#pragma once

#include "core/model/object/object_list.h"
#include "core/model/object/text_sort_mode.h"

#include <span>

namespace quimbel {

class TListSym;
class TSymbole;

/// The keys that symbols sort by. 2 to 8 are the fields of those numbers.
enum SymbolSortCode {
    sortByName = 1,
    sortByValue = 2,
    sortByPrice = 9,
    sortByMaker = 10,
    sortByMakerReference1 = 11,
    sortByMakerReference2 = 12,
    sortByFileName = 13,
    sortByComment = 14,
    sortByFolio = 15,
    sortByPinCount = 16,
    sortByClass1 = 17,
    sortByCode1 = 18,
    sortByClass2 = 19,
    sortByCode2 = 20,
    sortByClass4 = 21,
    sortByCode4 = 22,
    sortByCentreX = 23,
    sortByFolioThenCentreX = 30,
    sortByFolioThenNaturalName = 31,
    sortByNaturalName = 40, ///< K2 before K10, and X1.2 before X1.10.
};

/// The indexes of the symbols in sorted order. Stable; an unknown code keeps the order.
std::vector<int> symbolOrder(std::span<const TSymbole* const> symbols, int code, TTriAlpha alpha);

template <typename Symbol>
requires std::is_same_v<const Symbol, const TSymbole>
void TrierSelonOrdre(Selection<Symbol>& symbols, int code, TTriAlpha alpha = TTriAlpha::taIgnore)
{
    Selection<Symbol> sorted;
    for (const int index : symbolOrder(symbols, code, alpha))
        sorted.push_back(symbols[index]);
    symbols = std::move(sorted);
}

/// Changes the order of drawing and searching for good.
void TrierSelonOrdre(TListSym& symbols, int code, TTriAlpha alpha = TTriAlpha::taIgnore);

} // namespace quimbel
