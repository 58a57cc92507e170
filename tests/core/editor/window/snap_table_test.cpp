/*
 * Checks the table of snap steps and how a canvas view applies it. The view is given a table and
 * then an index, and its viewport must show the matching step, unit, grid and picking step. An
 * index outside the table must still give a usable step, and a replaced table must take effect at
 * the index already chosen.
 */
#include "core/editor/view/canvas_view.h"
#include "thirteen_steps.h"

#include <gtest/gtest.h>

namespace quimbel {

namespace {

// Supplies only what the view requires of its client; it draws nothing and ignores input.
struct BlankCanvas : CanvasClient {
    TPoint extent() const override { return {100000, 100000}; }
    void paintContents(QPainter&) override {}
    void paintOverlay(QPainter&) override {}
    void pointerPressed(const PointerEvent&) override {}
    void pointerMoved(const PointerEvent&) override {}
    void pointerReleased(const PointerEvent&) override {}
    void pointerDoubleClicked(const PointerEvent&) override {}
    void wheelTurned(const PointerEvent&, double) override {}
    bool keyPressed(const QKeyEvent&, const PointerEvent&) override { return false; }
};

} // namespace

TEST(SnapTable, EachStepGivesItsSnapGridAndPickingStep)
{
    struct Case {
        int index;
        double snap;
        bool inInches;
        double grid;
        double pick;
    };
    // Grid and picking step follow the unit, not the step: 400 and 50 for millimetres, 254 and
    // 7.9375 for mils. An index of -1 falls back to the first step.
    const Case cases[] = {
        {0, 400, false, 400, 50},        {5, 10, false, 400, 50},   {6, 254, true, 254, 7.9375},
        {10, 15.875, true, 254, 7.9375}, {11, 300, false, 400, 50}, {12, 75, false, 400, 50},
        {13, 75, false, 400, 50}, // Past the end: the last one.
        {-1, 400, false, 400, 50},
    };
    BlankCanvas client;
    CanvasView view(client);
    view.setSnapTable(test::thirteenSteps());
    for (const Case& c : cases) {
        view.setSnap(c.index);
        const Viewport& shown = view.view();
        EXPECT_EQ(shown.Accro(), c.snap) << c.index;
        EXPECT_EQ(shown.inInches(), c.inInches) << c.index;
        EXPECT_EQ(shown.PasGrille, c.grid) << c.index;
        EXPECT_EQ(shown.fineStep(), c.pick) << c.index;
    }
}

TEST(SnapTable, AStoredStepIsFoundOnlyWhenTheTableHoldsIt)
{
    const SnapTable table = test::thirteenSteps();
    // Six millimetre steps come first, then 254 and 127, which puts 63.5 at index 8.
    EXPECT_EQ(table.indexOf(63.5), 8);
    EXPECT_EQ(table.indexOf(75), 12);
    EXPECT_EQ(table.indexOf(12.5), std::nullopt);
}

TEST(SnapTable, ANewTableKeepsTheIndexAndTakesItsNewStep)
{
    BlankCanvas client;
    CanvasView view(client);
    SnapTable table = test::thirteenSteps();
    view.setSnapTable(table);
    view.setSnap(11);
    table.steps[11].length = 150; // The options changed a personal step.
    // Index 11 is not chosen again, so the new length must reach the viewport through the table
    // alone.
    view.setSnapTable(table);
    EXPECT_EQ(view.view().IndexTabAccro, 11);
    EXPECT_EQ(view.view().Accro(), 150);
}

} // namespace quimbel
