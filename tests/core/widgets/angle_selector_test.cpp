/*
 * Clicks on the angle control and sets it by program, watching both the angle and the number of
 * changed signals. A click snaps to a multiple of 45 degrees, while a program may set a whole
 * angle between the steps.
 */
#include "core/widgets/controls/angle_selector.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quimbel {

namespace {

// Where the click lands, in the control's own pixels, and the angle that it must give.
struct Pick {
    QPoint at;
    int angle;
};

} // namespace

TEST(AngleSelector, AClickSnapsToTheCompassAnd360LiesJustBelowTheRight)
{
    // The control is 80 pixels wide: its centre is (40, 40), and Y grows downwards.
    const Pick picks[] = {
        {{70, 40}, 0},   {{70, 41}, 360}, {{40, 10}, 90},  {{40, 70}, 270},
        {{10, 40}, 180}, {{60, 20}, 45},  {{20, 20}, 135}, {{20, 60}, 225},
        {{60, 60}, 315}, {{70, 30}, 0},   {{70, 50}, 360}, {{68, 28}, 45},
    };
    for (const Pick& pick : picks) {
        // A fresh control for each click starts at 35, which no click can give, so exactly one
        // change is due each time.
        TRond selector;
        selector.show();
        QSignalSpy changes(&selector, &TRond::changed);
        QTest::mouseClick(&selector, Qt::LeftButton, {}, pick.at);
        EXPECT_EQ(selector.Angle(), pick.angle) << pick.at.x() << "," << pick.at.y();
        EXPECT_EQ(changes.count(), 1);
    }
}

TEST(AngleSelector, TheCentreAndOtherButtonsChangeNothing)
{
    TRond selector;
    selector.show();
    QSignalSpy changes(&selector, &TRond::changed);
    QTest::mouseClick(&selector, Qt::LeftButton, {}, {40, 40});
    QTest::mouseClick(&selector, Qt::RightButton, {}, {70, 40});
    // The centre gives no direction, and the second point would give 0 if the right button
    // counted.
    EXPECT_EQ(selector.Angle(), 35);
    EXPECT_EQ(changes.count(), 0);
}

TEST(AngleSelector, AnyWholeAngleSetByProgramStaysAsItIsAndOthersAreIgnored)
{
    TRond selector;
    QSignalSpy changes(&selector, &TRond::changed);
    selector.setAngle(30);
    EXPECT_EQ(selector.Angle(), 30);
    selector.setAngle(30);
    selector.setAngle(361);
    selector.setAngle(-1);
    EXPECT_EQ(selector.Angle(), 30);
    // Only the first call is a change: the repeat has the same value, and 361 and -1 are out of
    // range.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 30);
}

} // namespace quimbel
