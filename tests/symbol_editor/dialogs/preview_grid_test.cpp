/*
 * Sets the window's grid options and zoom for each row of a table and checks which grid form a
 * preview takes from them.
 */
#include "core/foundation/options/editor_options.h"
#include "support/symbol_editor/plenor_test.h"
#include "symbol_editor/dialogs/objects/preview_grid.h"

namespace quimbel::plenor {

using PreviewGridLook = PlenorTest;

TEST_F(PreviewGridLook, APreviewDrawsTheGridAsTheWindowDrawsItsOwn)
{
    struct Row {
        bool lines;
        bool growingPoints;
        double zoom; // At zoom 1 the 4 mm grid is 20 pixels apart, at zoom 2 40.
        PreviewGrid form;
    };
    const Row rows[] = {
        {true, true, 2, PreviewGrid::Lines},
        {false, true, 1, PreviewGrid::Crosses},
        {false, false, 1, PreviewGrid::Points},
        {false, false, 2, PreviewGrid::Crosses},
    };
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.lines << row.growingPoints << row.zoom);
        TOptionGrille& grid = window().options().Afficher.Grille;
        grid.Ligne = row.lines;
        // This is an option of the grid, separate from the window's zoom set on the next line.
        grid.Zoom = row.growingPoints;
        // Two rows in turn ask for zoom 1, so true is needed even when the zoom is already right.
        ASSERT_TRUE(window().ChangerZoom(row.zoom, false));
        EXPECT_EQ(previewGridOf(window()), row.form);
    }
}

} // namespace quimbel::plenor
