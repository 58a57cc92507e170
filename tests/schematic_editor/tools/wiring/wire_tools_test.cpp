/*
 * Drives the wire tools by clicks, moves and keys, and checks the segments left in ListF together
 * with junctions, undo and the state of the tool. Most checks compare coordinates, and undo is
 * checked against the text saved before the route or against an empty wire list.
 */
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {

using testing::ElementsAre;

class WireTools : public ZarvelTest {
protected:
    // Gives each wire as {x1, y1, x2, y2}, from index first on: with one wire already drawn,
    // segments(1) leaves just the new ones.
    std::vector<TTaille> segments(int first = 0)
    {
        std::vector<TTaille> found;
        for (int index = first; index < schema().ListF.size(); ++index) {
            const TFilBus& wire = schema().ListF[index];
            found.push_back({wire.A1.X, wire.A1.Y, wire.A2.X, wire.A2.Y});
        }
        return found;
    }
};

TEST_F(WireTools, ARouteFromAWireToAPinIsOneUndoStepAndTakesThatWiresType)
{
    const TCaracFil phase{.Designation = "Phase", .Width = 40};
    open(Sketch().wire({2000, 2000}, {12000, 2000}, phase).coil("KM1", {8000, 8000}));
    const QString before = savedText();

    run(Cmd::Wire);
    // The first click lies on the existing wire and the last on the coil's pin, which ends the
    // route without Escape: four clicks, three segments.
    for (const TPoint corner : {TPoint{4000, 2000}, {4000, 6000}, {8000, 6000}, {8000, 8000}})
        click(corner);

    EXPECT_THAT(segments(1),
                ElementsAre(TTaille{4000, 2000, 4000, 6000}, TTaille{4000, 6000, 8000, 6000},
                            TTaille{8000, 6000, 8000, 8000}));
    EXPECT_EQ(schema().ListF.back().Designation, "Phase");
    ASSERT_EQ(schema().ListJ.size(), 1);
    EXPECT_EQ(schema().ListJ[0].Pos, (TPoint{4000, 2000}));
    EXPECT_FALSE(window().tool().isBusy());

    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(WireTools, AWireThroughASymbolIsOpenedAtItsPins)
{
    open(Sketch().coil("KM1", {8000, 4000}));
    run(Cmd::Wire);
    click({8000, 2000});
    click({8000, 9000});
    key(Qt::Key_Escape);

    ASSERT_EQ(schema().ListF.size(), 2);
    // (8000, 4800) lies inside the coil, between its pins, so no conductor may remain there.
    EXPECT_FALSE(schema().ListF.hasConductorAt({8000, 4800}, 0));
}

TEST_F(WireTools, EscapeBeforeTheFirstSegmentLeavesNothingAndAFolioChangeIsRefused)
{
    open(Sketch(2).wire({2000, 2000}, {12000, 2000}));
    const QString before = savedText();
    run(Cmd::Wire);
    click({4000, 2000});
    moveTo({6000, 6000});
    // The route has a start but no segment yet, and that is enough to block the folio change.
    window().ChangerFolio(1);
    EXPECT_EQ(statusText(), "Terminer l'action en cours");

    key(Qt::Key_Escape);
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().canUndo());
}

TEST_F(WireTools, ABundleTurnsWithoutCrossingItself)
{
    open().options().PFil.NbFil = 2;
    run(Cmd::Wires);
    click({2000, 2000});
    moveTo({8000, 2000});
    click({8000, 5000});
    moveTo({8000, 8000});
    click({7600, 9000});

    // The wires lie 800 apart. At the corner the second turns at x = 7200, inside the first's
    // 8000; turning at 8800 it would have to cross it.
    EXPECT_THAT(segments(),
                ElementsAre(TTaille{2000, 2000, 8000, 2000}, TTaille{2000, 2800, 7200, 2800},
                            TTaille{8000, 2000, 8000, 9000}, TTaille{7200, 2800, 7200, 9000}));
    run(Cmd::Undo);
    EXPECT_TRUE(schema().ListF.empty());
}

} // namespace quimbel::zarvel
