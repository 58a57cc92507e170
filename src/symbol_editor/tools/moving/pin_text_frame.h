#pragma once

#include "core/editor/view/viewport.h"
#include "core/model/symbol/parts/pin.h"

#include <QPoint>

namespace quimbel::plenor {

/// The frame that stands for a pin's name or number while it is dragged, in pixels: its corner,
/// from the text's anchor, and its size, negative where it grows left or up from that corner.
struct PinTextFrame {
    QPoint corner;
    QPoint size;
};

PinTextFrame pinNameFrame(const TBroche& pin, const Viewport& viewport);
PinTextFrame pinNumberFrame(const TBroche& pin, const Viewport& viewport);

} // namespace quimbel::plenor
