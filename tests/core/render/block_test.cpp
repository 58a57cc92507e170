/*
 * Paints each folio of a varied schematic directly and again through a block taken from the whole
 * folio, then compares the boxes around the ink.
 */
#include "core/model/schematic/block/schematic_block.h"
#include "core/render/folio/block_painter.h"
#include "painted.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"

#include <gtest/gtest.h>

namespace quimbel {

TEST(BlockPainter, ABlockOfAWholeFolioCoversWhatTheFolioDoes)
{
    TSchema schema = everyKindSchematic();
    for (int folio = 0; folio < schema.folioCount(); ++folio) {
        const QImage sheet = paintedFolio(schema, editorView(), folio);
        test::saveToGallery(sheet, QString("every_kind_%1").arg(folio + 1));

        schema.setActiveFolio(folio);
        TBlock block;
        block.Creer(schema, {0, 0}, {31000, 22000}, {.GarderCadre = true});
        const auto inkOfBlock = [&](bool withSheet) {
            return inkBox(painted(sheet.size(), {}, {}, [&](const PaintContext& context) {
                DessinerExt(context, block, withSheet, withSheet);
            }));
        };
        // With the sheet drawn the two boxes must be equal. Without it the block's ink must lie
        // strictly inside, which the second argument of contains() demands.
        EXPECT_EQ(inkOfBlock(true), inkBox(sheet));
        EXPECT_TRUE(inkBox(sheet).contains(inkOfBlock(false), true));
    }
}

} // namespace quimbel
