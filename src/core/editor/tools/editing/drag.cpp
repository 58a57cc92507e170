/*
 * Ends a live drag by a last move, `drop` and the commit, paints lifted objects as ghosts, and
 * turns pointer positions into snapped anchor positions.
 */
#include "core/editor/tools/editing/drag.h"

#include "core/render/paint_object.h"

namespace quimbel {

bool LiveDrag::release(const PointerEvent& event)
{
    move(event);
    return finish();
}

bool LiveDrag::finish()
{
    drop();
    edit_.commitIfChanged();
    return true;
}

void LiveDrag::paintOverlay(const PaintContext& context) const
{
    for (const TVisible* object : lifted_)
        paint(context, *object);
}

AnchorGrip::AnchorGrip(TPoint anchor, const PointerEvent& grab)
    : start_(anchor), grabbed_(grab.exact)
{
}

TPoint AnchorGrip::follow(const PointerEvent& event)
{
    // Stays true once set, so returning to the grab point still snaps the anchor.
    moved_ = moved_ || event.exact != grabbed_;
    if (!moved_)
        return start_;
    // Adds the pointer's travel to the anchor, so an off-centre grab causes no jump.
    const QPointF pixel = event.viewport.transform().map(toPointF(start_) + event.exact - grabbed_);
    return PointerEvent::at(pixel, event.viewport)
        .snappedTo(event.shift() ? halfMillimetre : event.viewport.Accro());
}

TPoint AnchorGrip::followConstrained(const PointerEvent& event)
{
    const TPoint point = follow(event);
    // Ctrl and Alt together pin the anchor to its start.
    return {event.alt() ? start_.X : point.X, event.ctrl() ? start_.Y : point.Y};
}

} // namespace quimbel
