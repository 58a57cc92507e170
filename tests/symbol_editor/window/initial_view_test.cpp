/*
 * Checks the view a new symbol opens with: the configured zoom, no scroll, and fields 1 and 2
 * wholly inside the window. onScreen works out a field's text rectangle in model units and
 * projects two opposite corners to pixels, which are then compared with the viewport's own size.
 */
#include "core/foundation/geometry/grid.h"
#include "core/foundation/style/font_mapping.h"
#include "support/symbol_editor/plenor_test.h"
#include "symbol_editor/options/options.h"

#include <QRectF>

namespace quimbel::plenor {

namespace {

/// Where the field's text falls in the window, in pixels.
QRectF onScreen(const Viewport& view, const TChamp& field)
{
    // The measured width is relative to the cell height: a text 6 cell heights wide at a height of
    // 250 takes 1500 model units.
    const double width = widthInCellHeights(field.Text, field.Police) * field.Police.Haut;
    const TPoint end{field.Pos.X + int(width), field.Pos.Y + field.Police.Haut};
    return QRectF(view.ModeleVersEcran(field.Pos), view.ModeleVersEcran(end));
}

} // namespace

using InitialView = PlenorTest;

TEST_F(InitialView, ANewSymbolShowsItsFieldsWholeAtEveryStartingZoom)
{
    // From x 1, which the window starts at, to x 4, through the factory's x 1.5.
    for (const int zoomIndex : {3, 4, 6}) {
        SCOPED_TRACE(zoomIndex);
        // Set before the New command, which takes its zoom from this option.
        OptionSymbole.Demarre.Zoom = zoomIndex;
        run(Cmd::New);
        const Viewport& view = window().viewport();
        EXPECT_EQ(view.Zoom, zoomSteps.at(std::size_t(zoomIndex)));
        EXPECT_EQ(view.scroll, QPoint(0, 0));
        const QRectF shown(QPointF(0, 0), QSizeF(view.size));
        for (const int number : {1, 2}) {
            const TChamp& field = symbol().Champ[number];
            ASSERT_TRUE(field.Visible);
            EXPECT_TRUE(shown.contains(onScreen(view, field))) << field.Text.toStdString();
        }
    }
}

TEST_F(InitialView, GoingBackFromTheFirstZoomReturnsToTheStartingView)
{
    run(Cmd::New);
    const TVue start{.H = 0, .V = 0, .Zoom = window().viewport().Zoom};
    window().ChangerZoom(4, true);
    // The zoomed view is stored too, yet going back must reach the starting view and not stop at
    // this one.
    window().MemoriserVueOld();
    run(Cmd::PreviousView);
    EXPECT_EQ(window().viewport().scroll, QPoint(start.H, start.V));
    EXPECT_EQ(window().viewport().Zoom, start.Zoom);
}

} // namespace quimbel::plenor
