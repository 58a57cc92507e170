/*
 * Searches the active folio's reserved zones in list order for one that holds the pointer.
 */
#include "cabinet_editor/tools/editing/zone_hit.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/model/cabinet/cabinet.h"

namespace quimbel::mokran {

Hit<TZoneReserve> ChercherZoneReserveSousPointeur(const CabinetPick& pick)
{
    for (const TZoneReserve* zone : pick.host.document().ListZr.onFolio(pick.host.activeFolio())) {
        // The whole area counts, and corners and sides are not told apart.
        if (PointDansCadre(pick.event.fine, zone->CalculerTaille()))
            return {zone, TPositionSD::pDZone};
    }
    return {};
}

} // namespace quimbel::mokran
