/*
 * Drags a terminal strip together with the wiring that ends on it; the group is gathered once,
 * when the drag starts, and does not change on the way.
 */
#include "core/model/wiring/wires/attached_wires.h"
#include "core/model/wiring/wires/wire_caption.h"
#include "schematic_editor/tools/moving/move_handlers.h"
#include "schematic_editor/tools/moving/step_drag.h"
#include "schematic_editor/tools/schematic_cursors.h"

namespace quimbel::zarvel {

namespace {

/// The strip, the segments that end on it, and their labels and numbers move as one.
class StripDrag : public StepDrag {
public:
    StripDrag(const SchematicPick& pick, const Hit<TBornier>& strip)
        : StepDrag(pick, tr("Déplacer un bornier"))
    {
        // A set, because a text can lie near two of the wires: listed twice, it would move 20 for
        // a step of 10.
        group_.insert(&lift(*strip));
        for (const TFilBus* wire : ChercherFilBusSurBornier(schema().ListF, *strip)) {
            group_.insert(&lift(*wire));
            for (const TTexte* text : schema().ListT.onFolio(strip->Folio)) {
                if (TexteProche(*wire, *text))
                    group_.insert(&lift(*text));
            }
            for (const TNumero* number : schema().ListN.ChercherNumeroSurUnFil(*wire))
                group_.insert(&lift(*number));
        }
    }

private:
    void step(const PointerEvent& event, TPoint move) override
    {
        // StepDrag has already taken note of the new position, so movement made with a key held is
        // not caught up later.
        if (event.modifiers != Qt::NoModifier)
            return;
        for (TVisible* object : std::as_const(group_))
            object->Deplacer(move);
    }

    QSet<TVisible*> group_;
};

} // namespace

std::optional<MoveTarget> moveStrip(const SchematicPick& pick)
{
    return dragTarget<StripDrag>(pick, pick.picker.ChercherBornier(), SchematicCursor::BORNIER);
}

} // namespace quimbel::zarvel
