/*
 * Checks the editing of wires on small schematics: opening a wire under a symbol and closing it
 * again, finding the wires a symbol drags, splitting, merging runs, placing junctions and taking
 * widths from wires. A Sketch supplies wires, symbols and junctions, an operation works on the
 * lists of the resulting TSchema, and endsOf or a count makes the outcome comparable. Pins and
 * junctions matter as much as wires, since they decide whether touching wires may become one.
 */
#include "core/model/wiring/bulk_changes.h"
#include "core/model/wiring/wires/symbol_wires.h"
#include "core/model/wiring/wires/wire_cleanup.h"
#include "support/model/sample_symbols.h"
#include "support/model/sketch.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

using Ends = std::vector<std::pair<TPoint, TPoint>>;

// Pairs follow the list order with A1 first, so a comparison also fails when wires swap places or
// one is reversed.
Ends endsOf(const TListFBu& wires)
{
    Ends ends;
    for (const TFilBus& wire : wires)
        ends.emplace_back(wire.A1, wire.A2);
    return ends;
}

// The schema comes by value, so the merge works on its own copy.
Ends merged(TSchema schema)
{
    OptimiserAngle(schema.ListF, schema.ListS, schema.ListJ);
    return endsOf(schema.ListF);
}

TEST(WireEditing, FacingPinsOpenAWireAndItClosesBehindThem)
{
    TSchema schema = Sketch().wire({5000, 1000}, {0, 1000}, {"Phase", 50, clRed, {}, {}});
    const TSymbole fuse = sampleDevice("F1", {2000, 1000}, {3000, 1000});
    CouperFilSousSymbole(schema.ListF, fuse);
    // The wire was drawn from X 5000 to 0, yet both pieces run left to right, stopping at the pins
    // at 2000 and 3000.
    EXPECT_EQ(endsOf(schema.ListF),
              (Ends{{{0, 1000}, {2000, 1000}}, {{3000, 1000}, {5000, 1000}}}));
    EXPECT_EQ(schema.ListF[1].Designation, "Phase");

    EXPECT_EQ(RetablirFilSousSymbole(schema.ListF, fuse).size(), 1u);
    EXPECT_EQ(endsOf(schema.ListF), (Ends{{{0, 1000}, {5000, 1000}}}));
}

TEST(WireEditing, CablesAreNotCutAndParallelWiresAreNotRejoined)
{
    // The bus runs through both pins and stays whole; the two wires end on the pins at right
    // angles to the line joining them, so no gap is closed.
    TSchema schema = Sketch()
                         .bus({0, 1000}, {5000, 1000})
                         .wire({2000, 0}, {2000, 1000})
                         .wire({3000, 1000}, {3000, 4000});
    const Ends before = endsOf(schema.ListF);
    const TSymbole fuse = sampleDevice("F1", {2000, 1000}, {3000, 1000});
    CouperFilSousSymbole(schema.ListF, fuse);
    RetablirFilSousSymbole(schema.ListF, fuse);
    EXPECT_EQ(endsOf(schema.ListF), before);
}

TEST(WireEditing, AMovedSymbolDragsItsWiresByTheirSecondEnd)
{
    TSchema schema = Sketch()
                         .coil("KM1", {0, 0})
                         .wires({{0, 0}, {0, -400}, {0, -900}})
                         .wires({{0, 1600}, {0, 2000}, {800, 2000}});
    const auto links = ChercherFilSurSymbole(schema.ListF, schema.ListS[0], schema.ListJ);
    ASSERT_EQ(links.size(), 2u);
    // F2 is an address within ListF, so it is checked before OptimiserNul, after which three wires
    // are left of four.
    EXPECT_EQ(links[1].F2, &schema.ListF[3]);
    OptimiserNul(schema.ListF);
    EXPECT_EQ(endsOf(schema.ListF),
              (Ends{{{0, -900}, {0, 0}}, {{0, 2000}, {0, 1600}}, {{800, 2000}, {0, 2000}}}));
}

TEST(WireEditing, SplittingNeedsAPointBetweenTheEnds)
{
    TSchema schema = Sketch().wire({0, 0}, {900, 0});
    EXPECT_FALSE(schema.ListF.Scinder(schema.ListF[0], {900, 50}));
    EXPECT_FALSE(schema.ListF.Scinder(schema.ListF[0], {950, 0}));
    // A point 20 off the line is accepted and lands on it, as (400, 0).
    EXPECT_TRUE(schema.ListF.Scinder(schema.ListF[0], {400, 20}));
    EXPECT_EQ(endsOf(schema.ListF), (Ends{{{0, 0}, {400, 0}}, {{400, 0}, {900, 0}}}));
}

TEST(WireCleanup, MakesOneSegmentOfEachRun)
{
    // Covers a point given twice, a stretch drawn back over itself and an overlap from 2500 to
    // 3000.
    EXPECT_EQ(merged(Sketch()
                         .wires({{0, 0}, {1000, 0}, {1000, 0}, {3000, 0}, {1000, 0}})
                         .wire({2500, 0}, {4000, 0})),
              (Ends{{{0, 0}, {4000, 0}}}));
    EXPECT_EQ(merged(Sketch().wires({{0, 800}, {400, 400}, {800, 0}})),
              (Ends{{{800, 0}, {0, 800}}}));
    EXPECT_EQ(merged(Sketch().wire({0, 0}, {400, 0}).bus({400, 0}, {800, 0})).size(), 2u);
}

TEST(WireCleanup, NeverBreaksANet)
{
    const auto run = [] { return Sketch().wires({{0, 0}, {1000, 0}, {2000, 0}}); };
    EXPECT_EQ(merged(run().coil("KM1", {1000, 0})).size(), 2u);
    // Without a junction the branch keeps the run in two pieces, three wires in all; with one, the
    // run merges and two remain.
    EXPECT_EQ(merged(run().wire({1000, 0}, {1000, 900})).size(), 3u);
    EXPECT_EQ(merged(run().wire({1000, 0}, {1000, 900}).junction({1000, 0})).size(), 2u);
}

TEST(WireCleanup, PlacesEveryJunctionThatIsDue)
{
    // A grid of two rails and four rungs has more T meetings than wires.
    Sketch ladder;
    ladder.wire({0, 0}, {4000, 0}).wire({0, 900}, {4000, 900}).junction({1000, 0});
    for (const int x : {1000, 2000, 3000, 3500})
        ladder.wire({x, 0}, {x, 900});
    // Four rungs meet two rails at eight points; the junction at (1000, 0) exists already, which
    // leaves seven.
    EXPECT_EQ(PlacerJonctionSiFilEnT(ladder->ListF, 0, ladder->ListJ).size(), 7u);
    EXPECT_TRUE(ladder->ListF.JonctionUtile({2000, 0}, 0));
    EXPECT_FALSE(ladder->ListF.JonctionUtile({2500, 0}, 0));
}

TEST(SymbolWidths, FollowTheWiresAsChosen)
{
    const auto width = [](MixedWidths choice) {
        TSchema schema = Sketch()
                             .coil("KM1", {0, 0})
                             .wire({0, 0}, {0, -400}, {"", 35, {}, {}, {}})
                             .wire({0, 1600}, {0, 2000}, {"", 70, {}, {}, {}});
        ModifierEpaisseurSymboleSelonFil(schema, {0}, choice);
        return schema.ListS[0].LCo[0].Width;
    };
    EXPECT_EQ(width(MixedWidths::Unchanged), sampleCoil("").LCo[0].Width);
    EXPECT_EQ(width(MixedWidths::Thinnest), 35);
    EXPECT_EQ(width(MixedWidths::Thickest), 70);
}

} // namespace
} // namespace quimbel
