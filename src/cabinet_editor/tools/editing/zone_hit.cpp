#include "cabinet_editor/tools/editing/zone_hit.h"

#include "core/foundation/geometry/arithmetic.h"
#include "core/foundation/geometry/hit_test.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/model/cabinet/cabinet.h"
#include "core/render/canvas/placed_text.h"
#include "core/render/drawing/drawing_painter.h"

namespace quimbel::mokran {

Hit<TZoneReserve> ChercherBordZoneReserve(const CabinetPick& pick)
{
    const PaintOptions paint = pick.host.paintOptions();
    const TPoint exact{roundToInt(pick.event.exact.x()), roundToInt(pick.event.exact.y())};
    for (const TZoneReserve* zone : pick.host.document().ListZr.onFolio(pick.host.activeFolio())) {
        if (placedText(paint, *zone).contains(exact))
            return {zone, TPositionSD::ptext};
        if (const auto part =
                ChercherPoigneeRectangle(pick.event.fine, zone->A1, zone->A2, FolioPicker::reach))
            return {zone, *part};
    }
    return {};
}

Hit<TZoneReserve> ChercherZoneReserve(const CabinetPick& pick)
{
    for (const TZoneReserve* zone : pick.host.document().ListZr.onFolio(pick.host.activeFolio())) {
        if (PointDansCadre(pick.event.fine, zone->CalculerTaille()))
            return {zone, TPositionSD::pDZone};
    }
    return {};
}

} // namespace quimbel::mokran
