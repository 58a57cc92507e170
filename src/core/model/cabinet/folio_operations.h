#pragma once

#include "core/model/object/folio_set.h"
#include "core/model/object/object_list.h"

// What a cabinet adds to the operations on the folios of every document (document/folios/).

namespace quimbel {

class TArmoire;
class TDessinCourbe;
class TDessinDaT;
class TDessinDsT;
class TGoulotte;
class TLogoQH;
class TRail;
class TSymbole;
class TTableau;
class TTexte;
class TZoneNote;
class TZoneReserve;
class TZoneTexte;

/// The objects of some folios of a cabinet, kind by kind, in list order.
struct TRecordListArm {
    Selection<TSymbole> ListS;
    Selection<TRail> ListR;
    Selection<TGoulotte> ListG;
    Selection<TZoneReserve> ListZr;
    Selection<TTexte> ListT;
    Selection<TZoneTexte> ListZt;
    Selection<TZoneNote> ListZn;
    Selection<TDessinDsT> ListDst;
    Selection<TDessinDaT> ListDat;
    Selection<TDessinCourbe> ListDcb;
    Selection<TLogoQH> ListLo;
    Selection<TTableau> ListTab;
};

TRecordListArm GarderSelonFolio(TArmoire& cabinet, const TSetFolio& folios);

/// The dimension lines of these folios measure at their folio's scale.
void SynchroniserEchelle(TArmoire& cabinet, const TSetFolio& folios);

} // namespace quimbel
