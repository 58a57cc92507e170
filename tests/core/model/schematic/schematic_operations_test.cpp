/*
 * Checks edits and generated texts on small schematics put together with the chained calls of
 * Sketch. The tests build a schema, apply or query an operation and compare entries of the
 * schema's lists. After `on(1)` the calls go to the second folio, because folio indexes start at 0
 * while the texts print them from 01.
 */
#include "core/model/schematic/schematic_operations.h"

#include "core/model/schematic/schematic_texts.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gtest/gtest.h>

namespace quimbel {

TEST(SchematicOperations, ConductorsFollowALengthenedPinAndBusesDoNot)
{
    TSchema schema = Sketch()
                         .coil("K1", {4000, 4000})
                         .wire({4000, 1000}, {4000, 4000})
                         .bus({4000, 5600}, {4000, 9000});
    // The upper pin grows from 400 to 600, so its connection point rises from 4000 to 3800 and
    // takes the wire end along.
    ModifierLongueurBroche(schema, schema.ListS[0], 600);
    EXPECT_EQ(schema.ListF[0].A2, (TPoint{4000, 3800}));
    EXPECT_EQ(schema.ListF[1].A1, (TPoint{4000, 5600}));
}

TEST(SchematicOperations, AStripFolioHoldsNoSymbol)
{
    Sketch sketch(3);
    sketch.add(TBornier()).text("X1", {}).on(1).add(TBornier()).coil("K1", {});
    EXPECT_TRUE(sketch.schema().FolioBornier(0));
    EXPECT_EQ(sketch.schema().NbFolioBornier(), 1);
}

TEST(SchematicTexts, EachSideOfAReferenceNamesTheOther)
{
    TSchema schema = Sketch(2).reference({3000, 1500}, 1, {6000, 3000});
    TRenvoiFolio& reference = schema.ListR[0];
    EXPECT_EQ(TexteInfo_RenvoiFolio(schema, reference),
              "F01 - B1 <> F02 - D2: Renvoi de folio ( 02 - D ) <> ( 01 - B )");

    // A schema of two folios has no index 7, so the automatic R[1] turns into the error text while
    // R[2], with IsAuto off, keeps its own.
    reference.Folio2 = 7;
    reference.R[2] = {.IsAuto = false, .Text = "libre"};
    ActualiserPositionRenvoiFolio(schema);
    EXPECT_EQ(reference.R[1].Text, "Folio Arrivée non valide");
    EXPECT_EQ(reference.R[2].Text, "libre");
}

TEST(SchematicTexts, ACableIsToldByAllItsDefinitions)
{
    Sketch sketch(2);
    sketch.cable("W1", {1500, 1500}, {4000, 1500}, "1-2").cable("W2", {}, {800, 0});
    sketch.on(1).cable("W1", {3000, 3000}, {6000, 3000}, "3");
    EXPECT_EQ(TexteInfo_NotationCable(sketch.schema(), "W1"), "01 - A1: 1-2, 02 - B2: 3");
}

} // namespace quimbel
