/*
 * Offers to delete the captioned drawing under the pointer, found by the same search as the modify
 * tool uses, so that both tools agree on what is hit.
 */
#include "cabinet_editor/tools/deleting/delete_handlers.h"
#include "cabinet_editor/tools/editing/captioned_hit.h"
#include "cabinet_editor/window/cabinet_cursors.h"
#include "core/editor/tools/editing/deletion.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

std::optional<Target> deleteCabinetCaptionedDrawing(const CabinetPick& pick)
{
    const Hit<TDessinDaT> hit = ChercherDessinDatArmoire(pick);
    if (!hit)
        return {};
    // Drawings that are not rectangles, dimensions included, share the arrow's cursor.
    const Cursor cursor = hit->IsRectangle() ? Cursor::DAT_FCT : CabinetCursor::DAT_FL;
    const QString operation = tr("Supprimer le dessin");
    return Target{
        cursor, {operation + ' ' + hit->TexteInfo_Longueur(hit.part)}, [pick, hit, operation] {
            deleteFromList(pick.host, operation, pick.host.document().ListDat, *hit);
        }};
}

} // namespace quimbel::mokran
