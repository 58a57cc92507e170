/*
 * Drags with the zone zoom command active and compares the resulting zoom and scroll with values
 * worked out from the live viewport, so no window size is assumed. SetUp leaves the same state for
 * each test: zoom 1, scrolled to the origin, that view remembered and the command waiting for a
 * drag. The checks then look at the model point in the window's corner or centre.
 */
#include "support/symbol_editor/plenor_test.h"

#include "core/foundation/options/editor_options.h"

namespace quimbel::plenor {
namespace {

class ZoomZone : public PlenorTest {
protected:
    void SetUp() override
    {
        open();
        ASSERT_TRUE(window().ChangerZoom(1, false));
        window().scrollTo({});
        // Remembered after zoom and scroll are set, as the view PreviousView must come back to.
        window().MemoriserVueOld();
        run(Cmd::ZoomZone);
    }

    static constexpr TPoint start{6000, 5000};
    static constexpr int modelUnitsPerPixel = 20; // At zoom 1.

    const Viewport& view() { return window().viewport(); }
    /// The model point at the window's top-left pixel, unsnapped.
    TPoint topLeft() { return view().EcranVersModele({0, 0}, 1); }
    TPoint centre() { return view().EcranVersModele(view().centre(), 1); }
    /// In model units, what the window shows across at zoom 1.
    int windowWidth() { return int(view().size.width() / view().scale()); }
    double shape() { return double(view().size.height()) / view().size.width(); }
};

TEST_F(ZoomZone, AFifthOfTheWindowZoomsFiveTimesWithItsCornerAtTheTopLeft)
{
    drag(start, start + TPoint(windowWidth() / 5, 700));

    EXPECT_NEAR(view().Zoom, 5, 0.01);
    EXPECT_NEAR(topLeft().X, start.X, 1);
    EXPECT_NEAR(topLeft().Y, start.Y, 1);
}

TEST_F(ZoomZone, DraggedUpwardTheRectangleLiesAboveTheStartWithTheWindowsShape)
{
    // Only the direction of the -100 counts, since the height comes from the width. A window of
    // 800 by 600 has shape 0.75, so a width of 4000 puts the top edge 3000 above the start.
    const int width = windowWidth() / 4;
    drag(start, start + TPoint(width, -100));

    EXPECT_NEAR(view().Zoom, 4, 0.01);
    EXPECT_NEAR(topLeft().X, start.X, 1);
    EXPECT_NEAR(topLeft().Y, start.Y - width * shape(), modelUnitsPerPixel);
}

TEST_F(ZoomZone, ARectangleNarrowerThanFiveMillimetresIsAClickAroundItsCorner)
{
    const double step = window().options().Souris.KZoom * 1.5;
    struct Row {
        int width;
        double zoom;
    };
    // The limit is 500 units: 480 still counts as a click, which zooms by one step and centres on
    // the start, while 500 is already a rectangle with its corner there.
    for (const Row row : {Row{0, step}, Row{480, step}, Row{500, windowWidth() / 500.0}}) {
        SCOPED_TRACE(row.width);
        ASSERT_TRUE(window().ChangerZoom(1, false));
        window().scrollTo({});
        drag(start, start + TPoint(row.width, 0));

        EXPECT_NEAR(view().Zoom, row.zoom, 0.01);
        const TPoint expected = row.zoom == step ? centre() : topLeft();
        EXPECT_NEAR(expected.X, start.X, modelUnitsPerPixel);
        EXPECT_NEAR(expected.Y, start.Y, modelUnitsPerPixel);
    }
}

TEST_F(ZoomZone, AZoomIsRememberedAsTheViewToGoBackFrom)
{
    drag(start, start + TPoint(windowWidth() / 5, 0));
    run(Cmd::PreviousView);

    EXPECT_NEAR(view().Zoom, 1, 0.01);
    EXPECT_EQ(view().scroll, QPoint());
}

} // namespace
} // namespace quimbel::plenor
