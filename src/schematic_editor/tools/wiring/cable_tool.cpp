/*
 * Draws a cable as a chain of segments. A left press starts the chain, and further ones lay the
 * current segment and begin the next at its end. A right press drops the segment in hand, or opens
 * the menu when there is none.
 */
#include "schematic_editor/tools/wiring/cable_tool.h"

#include "core/render/paint_object.h"
#include "schematic_editor/picking/schematic_picker.h"

namespace quimbel::zarvel {

MouseHelp CableTool::help() const
{
    return {tr("Nouvel angle"), tr("Nouveau câble"), tr("Fin")};
}

void CableTool::press(const PointerEvent& event)
{
    if (event.isRight()) {
        if (!std::exchange(Fil1, std::nullopt))
            host().AfficherMenuAction();
    } else if (event.isLeft() && Fil1) {
        // Updates the free end first, so the segment laid ends where this press falls.
        move(event);
        lay();
    } else if (event.isLeft()) {
        start(event);
    }
}

void CableTool::start(const PointerEvent& event)
{
    const auto under = SchematicPicker(host(), event, event.snapped).ChercherCable();
    const bool continued = under && host().options().Cable.Suite;
    // With the Suite option on, a start on an existing cable copies its characteristics; otherwise
    // the current cable settings apply.
    Fil1.emplace(event.snapped, event.snapped, host().activeFolio(),
                 continued ? under->CaracFil() : host().Courant().Cable, TTipeCableFil::cable);
    laid_ = false;
}

void CableTool::lay()
{
    if (Fil1->HasLongueurNulle())
        return;
    Edit edit(host(), tr("Nouveau câble"));
    edit.document().ListF.push_back(*Fil1);
    Fil1->A1 = Fil1->A2;
    // The first segment commits a new undo step and later ones amend it, so a chain of three is
    // undone at once.
    std::exchange(laid_, true) ? edit.amend() : edit.commit();
}

void CableTool::move(const PointerEvent& event)
{
    if (Fil1)
        Fil1->A2 = constraint_.straightOr45End(Fil1->A1, event.snapped);
}

void CableTool::paintOverlay(const PaintContext& context) const
{
    if (Fil1)
        paint(context, *Fil1);
}

} // namespace quimbel::zarvel
