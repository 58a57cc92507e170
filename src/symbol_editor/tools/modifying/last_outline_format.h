#pragma once

#include "core/editor/host/extension.h"
#include "core/model/drawing/contour.h"

namespace quimbel::plenor {

/// The looks of the last outline changed by its dialog, which a right click in the modify tool
/// gives to another outline. A window starts with those of a new outline.
struct LastOutlineFormat : Extension {
    LastOutlineFormat();

    /// After the outline's dialog was confirmed.
    void MemoriserDernierContour(const TContour& outline);

    int Width;
    TStyloStyle Style;
    TColor Color;
};

} // namespace quimbel::plenor
