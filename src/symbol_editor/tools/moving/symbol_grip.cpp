/*
 * Turns pointer events into a point to assign (`SymbolGrip`) or into the total shift since the
 * grab, to add to a starting position (`VectorGrip`).
 */
#include "symbol_editor/tools/moving/symbol_grip.h"

#include "core/foundation/geometry/distance.h"
#include "symbol_editor/tools/constrained_point.h"

namespace quimbel::plenor {

// An anchor at pixel (100, 50) grabbed at (104, 53) keeps the offset (4, 3), so it does not jump
// to the pointer.
SymbolGrip::SymbolGrip(TPoint anchor, const PointerEvent& grab)
    : start_(anchor), grabbed_(grab.pixel),
      offset_(grab.pixel - grab.viewport.ModeleVersEcran(anchor))
{
}

bool SymbolGrip::hasMoved(const PointerEvent& event)
{
    // Stays set once true, so passing over the grab pixel again still counts as a move.
    moved_ = moved_ || event.pixel != grabbed_;
    return moved_;
}

TPoint SymbolGrip::follow(const PointerEvent& event)
{
    if (!hasMoved(event))
        return start_;
    return constrainedPoint(shiftedBy(event, offset_), start_);
}

TPoint SymbolGrip::followFree(const PointerEvent& event)
{
    if (!hasMoved(event))
        return start_;
    return snappedOrFine(shiftedBy(event, offset_));
}

VectorGrip::VectorGrip(const PointerEvent& grab) : start_(grab.snapped), grabbed_(grab.pixel) {}

TPoint VectorGrip::follow(const PointerEvent& event)
{
    moved_ = moved_ || event.pixel != grabbed_;
    if (!moved_)
        return {};
    return VecteurContraint(start_, event.snapped, event.modifiers);
}

} // namespace quimbel::plenor
