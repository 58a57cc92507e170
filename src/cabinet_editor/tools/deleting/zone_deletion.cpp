/*
 * Offers to delete the reserved zone under the pointer, using the cabinet's own zone search.
 */
#include "cabinet_editor/tools/deleting/delete_handlers.h"
#include "cabinet_editor/tools/editing/zone_hit.h"
#include "cabinet_editor/window/cabinet_cursors.h"
#include "core/editor/tools/editing/deletion.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

std::optional<Target> deleteReservedZone(const CabinetPick& pick)
{
    const Hit<TZoneReserve> zone = ChercherZoneReserveSousPointeur(pick);
    if (!zone)
        return {};
    const QString operation = tr("Supprimer la zone de réserve");
    // Both captures are copies, so the action does not depend on this function's locals when the
    // click comes.
    return Target{CabinetCursor::ZRE, {operation}, [pick, zone, operation] {
                      deleteFromList(pick.host, operation, pick.host.document().ListZr, *zone);
                  }};
}

} // namespace quimbel::mokran
