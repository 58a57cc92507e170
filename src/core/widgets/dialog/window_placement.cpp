#include "core/widgets/dialog/window_placement.h"

#include <algorithm>

namespace quimbel {

QRect placeBeside(const QRect& other, const QRect& room, QSize wanted, QSize minimum)
{
    const int rightSpace = room.right() - other.right();
    const int leftSpace = other.left() - room.left();
    const bool onRight = rightSpace >= leftSpace;
    const int space = std::max(onRight ? rightSpace : leftSpace, 0);
    const int width = std::min(wanted.width(), std::max(space, minimum.width()));
    const int clampedWidth = std::min(width, room.width());
    const int height = std::min(std::max(wanted.height(), minimum.height()), room.height());

    int left = onRight ? other.right() + 1 : other.left() - clampedWidth;
    left = std::clamp(left, room.left(), room.right() + 1 - clampedWidth);
    const int top = std::clamp(other.top(), room.top(), room.bottom() + 1 - height);
    return {left, top, clampedWidth, height};
}

QPoint makeRoomBeside(const QRect& other, const QRect& room, QSize minimum)
{
    const bool roomOnASide = room.right() - other.right() >= minimum.width() ||
                             other.left() - room.left() >= minimum.width();
    return roomOnASide ? other.topLeft() : QPoint(room.left(), other.top());
}

} // namespace quimbel
