#pragma once

#include "core/foundation/geometry/point.h"
#include "core/model/drawing/drawing.h"
#include "core/model/terminal_strip/level_drawing.h"

#include <vector>

namespace quimbel {

/// A line or a rectangle of a sign.
struct SignStroke {
    TDessinSansTexte kind;
    TPoint from;
    TPoint to;
    int width;
};

/// The sign of a component built into a level, such as a fuse; empty for any other drawing. It
/// always lies along X. Its points run from the middle of the level's top edge on a horizontal
/// strip, and of its right edge on a vertical one.
std::vector<SignStroke> componentSign(TDessinBorne drawing, bool horizontal, int pitch, int depth);

} // namespace quimbel
