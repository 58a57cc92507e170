#pragma once

#include "core/editor/tools/cursor.h"
#include "core/foundation/geometry/point.h"

namespace quimbel {

class TDessinDaT;
class TDessinDsT;

// The pointer over a part of a drawing; `pNul` names the drawing as a whole.
Cursor drawingCursor(const TDessinDsT& drawing, TPositionSD part, bool inTitleBlock);
Cursor drawingCursor(const TDessinDaT& drawing, TPositionSD part);
Cursor curveCursor(TPositionSD part);

} // namespace quimbel
