#pragma once

#include "core/model/object/text_sort_mode.h"
#include "core/model/table/string_table.h"

namespace quimbel {

/// A report whose rows each describe a symbol or a cable definition (`Tri.ObjX`), sorted by up
/// to four criteria that the generators' dialogs offer. Sort texts that need a look-up (product
/// base, workbook) are stored beforehand in `Tri.Chaine`, one per level.
///
/// Every order is a total preorder, so that sorting gives the same rows whatever their first order:
/// natural comparisons go by `ComparerRepere`.
class TTabStringZV : public TTabString {
public:
    /// A count of criteria other than 1 to 4 leaves the rows as they are.
    void TrierSelonOrdre_Symbole(const std::array<int, 4>& criteria, int count,
                                 TTriAlpha mode = TTriAlpha::taAlphaN);
    void TrierSelonOrdre_DefCable(const std::array<int, 4>& criteria, int count,
                                  TTriAlpha mode = TTriAlpha::taAlphaN);
};

} // namespace quimbel
