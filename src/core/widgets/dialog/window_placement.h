#pragma once

#include <QRect>

namespace quimbel {

/// Where a window that accompanies another goes: on the wider free side of it within the screen's
/// room, as large as wanted and as that side allows. When neither side has the minimum, it covers
/// the room's far side from the other window, overlapping it rather than leaving the screen.
QRect placeBeside(const QRect& other, const QRect& room, QSize wanted, QSize minimum);

/// Where the other window goes so that one of its sides has the minimum: where it is when one
/// already has, else against the room's left edge.
QPoint makeRoomBeside(const QRect& other, const QRect& room, QSize minimum);

} // namespace quimbel
