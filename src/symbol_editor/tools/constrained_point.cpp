/*
 * Gives the drawing tools their placement rules for modifier keys, moved pointer events and the
 * colour of new shapes.
 */
#include "symbol_editor/tools/constrained_point.h"

#include "symbol_editor/options/options.h"

namespace quimbel::plenor {

TPoint snappedOrFine(const PointerEvent& event)
{
    return event.shift() ? event.snappedTo(finestStep) : event.snapped;
}

TPoint constrainedPoint(const PointerEvent& event, TPoint reference)
{
    const TPoint point = snappedOrFine(event);
    // With point (130, 170) and reference (100, 200), Ctrl gives (130, 200), Alt gives (100, 170)
    // and both give the reference itself.
    return {event.alt() ? reference.X : point.X, event.ctrl() ? reference.Y : point.Y};
}

PointerEvent shiftedBy(const PointerEvent& event, QPointF offset)
{
    // Building the event anew recomputes its model positions for the moved pixel; buttons and
    // modifiers must then be copied by hand.
    PointerEvent shifted = PointerEvent::at(event.pixel - offset, event.viewport);
    shifted.button = event.button;
    shifted.buttons = event.buttons;
    shifted.modifiers = event.modifiers;
    return shifted;
}

TColor newOutlineColour()
{
    return OptionSymbole.Couleur[ColorRole::outline];
}

} // namespace quimbel::plenor
