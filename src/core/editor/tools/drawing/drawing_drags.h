#pragma once

#include "core/editor/tools/editing/drag.h"

// The left button drags the part that was hit, the right one the whole drawing.

namespace quimbel {

std::unique_ptr<Drag> grab(const Pick& pick, Hit<TDessinDsT> drawing);
std::unique_ptr<Drag> grab(const Pick& pick, Hit<TDessinDaT> drawing);
std::unique_ptr<Drag> grab(const Pick& pick, Hit<TDessinCourbe> curve);

/// The text of a drawing, by the point where it was taken. Only the left button takes it; another
/// is refused with a message, and gives null.
std::unique_ptr<Drag> grabCaption(const Pick& pick, const TDessinDaT& drawing,
                                  const QString& operation);

/// Brings the side or the corner of the box that `part` names to a point.
void moveHandle(Span& box, TPositionSD part, TPoint to);

constexpr bool isCorner(TPositionSD part)
{
    return part >= TPositionSD::angle1 && part <= TPositionSD::angle4;
}

} // namespace quimbel
