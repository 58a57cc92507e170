#pragma once

#include "core/editor/tools/pointer_event.h"
#include "core/foundation/style/color.h"

namespace quimbel::plenor {

/// The model step that Shift gives for a fine placement: 0.01 mm.
inline constexpr double finestStep = 1;

/// The pointer snapped, or by 0.01 mm with Shift.
TPoint snappedOrFine(const PointerEvent& event);

/// As `snappedOrFine`; Ctrl then keeps the reference's row and Alt its column.
TPoint constrainedPoint(const PointerEvent& event, TPoint reference);

/// A point of the model as another pointer position: where an object's anchor would be when it
/// is held `offset` pixels away from it.
PointerEvent shiftedBy(const PointerEvent& event, QPointF offset);

/// The colour of every new outline, curve, circle and closed outline.
TColor newOutlineColour();

} // namespace quimbel::plenor
