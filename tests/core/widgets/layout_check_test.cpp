/*
 * Builds small windows with a known layout fault and checks that expectWholeLayout reports it in
 * the right words. The faults are expected, so the helpers run inside EXPECT_NONFATAL_FAILURE,
 * which passes only when a failure with the given text occurs. The object names are set because
 * the messages quote them.
 */
#include "support/widgets/layout_check.h"

#include <QGroupBox>
#include <QListWidget>
#include <QScrollArea>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace quimbel::test {

namespace {

/// A list that runs out of the foot of its group.
void showCutList()
{
    QWidget window;
    window.setObjectName("Essai");
    window.resize(200, 100);
    auto* group = new QGroupBox(&window);
    group->setObjectName("Group");
    group->setGeometry(0, 0, 200, 100);
    auto* list = new QListWidget(group);
    list->setObjectName("LB");
    // The list ends at 10 + 150 = 160 in a group 100 high, hence 60 px too far; sideways it fits,
    // at 110 of 200.
    list->setGeometry(10, 10, 100, 150);
    window.show();
    expectWholeLayout(window, "cut");
}

/// A form twice as wide as its window gives it room.
void showWideForm()
{
    QWidget window;
    window.setObjectName("Essai");
    auto* area = new QScrollArea(&window);
    area->setObjectName("Page");
    area->setGeometry(0, 0, 200, 100);
    area->setWidgetResizable(true);
    auto* form = new QWidget;
    // A resizable area fits the form to itself but never below its minimum, so 400 px must scroll
    // in 200.
    form->setMinimumWidth(400);
    area->setWidget(form);
    window.resize(200, 100);
    window.show();
    expectWholeLayout(window, "wide");
}

} // namespace

TEST(GalleryLayout, NamesACutControlWithItsPixels)
{
    EXPECT_NONFATAL_FAILURE(showCutList(),
                            "LB (QListWidget) is cut: it reaches 60 px past the bottom edge of "
                            "Group (QGroupBox) (200 x 100 px), in the window Essai (QWidget)");
}

TEST(GalleryLayout, NamesAFormThatScrollsSideways)
{
    EXPECT_NONFATAL_FAILURE(showWideForm(), "scrolls sideways by");
}

TEST(GalleryLayout, ShowsWhatEachControlNeedsWhenAsked)
{
    qputenv("QUIMBEL_WIDTH_TREE", "1");
    EXPECT_NONFATAL_FAILURE(showWideForm(), "in the window Essai (QWidget), picture wide\n"
                                            "(QWidget) 400 px");
    // The variable belongs to the whole process and would change the messages of later tests.
    qunsetenv("QUIMBEL_WIDTH_TREE");
}

} // namespace quimbel::test
