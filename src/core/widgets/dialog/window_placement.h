#pragma once

#include <QRect>

namespace quimbel {

/// Where a window that accompanies another goes: on the wider free side of it within the screen's
/// room, as large as wanted and as that side allows. When neither side has the minimum, it covers
/// the room's far side from the other window, overlapping it rather than leaving the screen.
QRect placeBeside(const QRect& other, const QRect& room, QSize wanted, QSize minimum);

} // namespace quimbel
