/*
 * Moves a reserved zone by its text, a side, a corner or as a whole. One hit test supplies the
 * zone and the part, and that part selects the cursor, the help and the kind of drag. The text
 * goes to the shared caption drag; the frame goes to a drag that edits the lifted zone directly at
 * each move and needs no work of its own at the drop.
 */
#include "cabinet_editor/tools/moving/move_handlers.h"
#include "cabinet_editor/window/cabinet_cursors.h"
#include "core/editor/tools/drawing/drawing_drags.h"
#include "core/editor/tools/editing/drag.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/reserved_zone.h"

namespace quimbel::mokran {

namespace {

QString zoneMove()
{
    return tr("Déplacer une zone de réserve");
}

/// A side or a corner follows the left button, unchecked: a zone may be flat or turned inside
/// out, and stays so. The right button carries the whole zone.
class ZoneFrameDrag : public LiveDrag {
public:
    // The button is read at the grab and fixes the mode for the whole drag. `last_` uses the same
    // snapping as `move`, so the first difference is a true step.
    ZoneFrameDrag(const CabinetPick& pick, Hit<TZoneReserve> hit)
        : LiveDrag(pick.host, zoneMove()), zone_(lift(*hit)), part_(hit.part),
          whole_(pick.event.button == Qt::RightButton), last_(pick.event.snappedForText())
    {
    }

    void move(const PointerEvent& event) override
    {
        const TPoint point = event.snappedForText();
        const TPoint previous = std::exchange(last_, point);
        if (point == previous)
            return;
        // A whole move adds the plain difference: from (100, 100) to (110, 105) the zone shifts by
        // (10, 5), and CTRL or ALT do not hold it to an axis. A handle receives the point itself,
        // not a step, so it goes to the pointer.
        if (whole_)
            zone_.Deplacer(point - previous);
        else
            moveHandle(zone_, part_, point);
    }

private:
    TZoneReserve& zone_;
    TPositionSD part_;
    bool whole_;
    TPoint last_;
};

MouseHelp zoneHelp(TPositionSD part)
{
    // The text has no words for the right button, because `grabZone` sends it to the caption drag
    // without looking at the button.
    if (part == TPositionSD::ptext)
        return {tr("Déplacer le texte")};
    if (isCorner(part))
        return {tr("Déplacer l'angle"), tr("Déplacer tout")};
    return {tr("Déplacer le coté"), tr("Déplacer tout")};
}

Cursor zoneCursor(TPositionSD part)
{
    if (part == TPositionSD::ptext)
        return CabinetCursor::ZRE_TE;
    // Whatever is neither text nor corner counts as a side, as in the help.
    return isCorner(part) ? CabinetCursor::ZRE_AN : CabinetCursor::ZRE_LI;
}

std::unique_ptr<Drag> grabZone(const CabinetPick& pick, Hit<TZoneReserve> hit)
{
    if (hit.part != TPositionSD::ptext)
        return std::make_unique<ZoneFrameDrag>(pick, hit);
    return grabCaption(pick, *hit, zoneMove());
}

} // namespace

std::optional<MoveTarget> moveReservedZone(const CabinetPick& pick)
{
    const Hit<TZoneReserve> hit = pick.picker.ChercherZoneReserve();
    if (!hit)
        return {};
    // The action keeps copies of the pick and the hit, since it runs after this function has
    // returned.
    return MoveTarget{zoneCursor(hit.part), zoneHelp(hit.part),
                      [pick, hit] { return grabZone(pick, hit); }};
}

} // namespace quimbel::mokran
