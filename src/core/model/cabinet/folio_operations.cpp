/*
 * Gathers the objects of chosen folios kind by kind, and refreshes the dimension texts of folios
 * at their own scale.
 */
#include "core/model/cabinet/folio_operations.h"

#include "core/model/cabinet/cabinet.h"

namespace quimbel {

TRecordListArm GarderSelonFolio(TArmoire& cabinet, const TSetFolio& folios)
{
    const auto kept = [&](auto& list) {
        return folios.size() == 1 ? list.onFolio(folios.first()) : list.GarderSelonFolio(folios);
    };
    auto& c = cabinet;
    // The values fill TRecordListArm by position, so they must follow the order of its members.
    return {kept(c.ListS),   kept(c.ListR),   kept(c.ListG),  kept(c.ListZr),
            kept(c.ListT),   kept(c.ListZt),  kept(c.ListZn), kept(c.ListDst),
            kept(c.ListDat), kept(c.ListDcb), kept(c.ListLo), kept(c.ListTab)};
}

void SynchroniserEchelle(TArmoire& cabinet, const TSetFolio& folios)
{
    for (const int folio : folios) {
        // Numbers without a valid folio are skipped before their scale is looked up.
        if (cabinet.FolioValide(folio))
            cabinet.ListDat.SynchroniserTexteCotation(folio, cabinet.EchelleFolio(folio),
                                                      cabinet.dimensionStyle());
    }
}

} // namespace quimbel
