/*
 * Checks the arithmetic that places one window beside another on a screen of 1366 x 740.
 * placeBeside fits the new window into the space left over, while makeRoomBeside says where the
 * other window should go.
 */
#include "core/widgets/dialog/window_placement.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

struct Placement {
    const char* name;
    QRect other;
    QRect expected;
};

TEST(WindowPlacement, GoesBesideTheOtherWithinTheScreen)
{
    const QRect room(0, 0, 1366, 740);
    const QSize wanted(1200, 680);
    const QSize minimum(480, 360);
    const Placement cases[] = {
        {"room on the right", QRect(0, 50, 300, 400), QRect(300, 50, 1066, 680)},
        {"more room on the left", QRect(900, 100, 300, 400), QRect(0, 60, 900, 680)},
        {"too little on each side", QRect(400, 0, 600, 400), QRect(0, 0, 480, 680)},
        {"wider than wanted", QRect(0, 0, 100, 100), QRect(100, 0, 1200, 680)},
    };
    for (const Placement& placement : cases) {
        const QRect placed = placeBeside(placement.other, room, wanted, minimum);
        EXPECT_EQ(placed, placement.expected) << placement.name;
        EXPECT_TRUE(room.contains(placed)) << placement.name;
    }
}

TEST(WindowPlacement, TheOtherMovesAsideOnlyWhenNeitherSideHasRoom)
{
    const QRect room(0, 0, 1366, 740);
    const QSize minimum(700, 360);
    // With 350 and 376 free, neither side reaches 700; moved to 0, the other leaves 726.
    EXPECT_EQ(makeRoomBeside(QRect(350, 40, 640, 400), room, minimum), QPoint(0, 40));
    // Exactly 700 on the left is enough, so nothing moves.
    EXPECT_EQ(makeRoomBeside(QRect(700, 40, 640, 400), room, minimum), QPoint(700, 40));
    EXPECT_EQ(makeRoomBeside(QRect(20, 40, 640, 400), room, minimum), QPoint(20, 40));
}

} // namespace
} // namespace quimbel
