/*
 * Describes mouse gestures on wires, cables, strips, symbols and blocks as data, and runs them
 * through the parameterised Gestures tests. A Gesture holds a name, a function that builds the
 * schematic, a begin that leaves the action under way, an end that completes it, and a check of
 * the result. Helpers fill in the steps that several gestures share; three functions collect the
 * gestures into lists, and each list becomes a suite at the end.
 */
#include "gesture.h"
#include "support/model/sample_strips.h"
#include "support/schematic_editor/wired_schematic.h"

namespace quimbel::zarvel {

namespace {

using Wired = const TSchema&;

/// Clicks, the last of which gives the result.
Gesture clicksGesture(std::string name, Cmd tool, TPoint first, std::vector<TPoint> others,
                      std::function<void(Wired)> expectResult)
{
    // The list of others needs at least one point: begin hovers over its first, which end then
    // clicks. NewCable clicks (22000, 4000) and moves to (22000, 8000); end clicks that point and
    // (24000, 10000).
    const auto begin = [=](Gestures& user) {
        user.run(tool);
        user.click(first);
        user.moveTo(others.front());
    };
    const auto end = [=](Gestures& user) {
        for (const TPoint point : others)
            user.click(point);
    };
    return {std::move(name), wiredSchematic, begin, end, std::move(expectResult)};
}

/// A second cable, W2, whose one core lies on the wire that comes down to the coil.
Gesture cableDefinitionGesture(std::string name, std::function<void(Gestures&)> begin,
                               std::function<void(Gestures&)> end)
{
    // The wire to the coil runs at x = 8000, so a definition laid rightwards from (7000, 6000)
    // meets it at (8000, 6000). The schematic's own definition stays at index 0.
    const auto expectResult = [](Wired s) {
        ASSERT_EQ(s.ListDCa.size(), 2);
        EXPECT_EQ(s.ListDCa[1].Repere.Text, "W2");
        ASSERT_EQ(s.ListDCa[1].LBrinC.size(), 1U);
        EXPECT_EQ(s.ListDCa[1].LBrinC[0].Pos, (TPoint{8000, 6000}));
    };
    return {std::move(name), wiredSchematic, std::move(begin), std::move(end), expectResult};
}

/// Selects the coil, which one wire reaches from outside the rectangle.
Gesture blockGesture(std::string name, Cmd tool, std::function<void(Gestures&)> hanging,
                     std::function<void(Gestures&)> end, std::function<void(Wired)> expectResult)
{
    // The rectangle holds the coil at (8000, 8000) but not the wire's upper end at (8000, 4000).
    // The button is still down when hanging runs, which decides whether begin also ends the
    // selection.
    const auto begin = [=](Gestures& user) {
        user.run(tool);
        user.press({6000, 6000});
        user.moveTo({11000, 11000});
        hanging(user);
    };
    return {std::move(name), wiredSchematic, begin, std::move(end), std::move(expectResult)};
}

/// The wire rises from the terminal; one label stands left of it, the other right.
TSchema wiredStrip()
{
    const TBornier strip = test::generated(test::sampleStrip({1}));
    // Y grows downwards, so subtracting {400, 2000} puts a label 400 to the left and halfway up
    // the wire, and subtracting {-800, 2000} puts one 800 to the right.
    const TPoint terminal = strip.LBorne[0].Etage[1].A1;
    return Sketch()
        .add(strip)
        .wire(terminal, terminal - TPoint{0, 4000})
        .text("left", terminal - TPoint{400, 2000})
        .text("right", terminal - TPoint{-800, 2000});
}

// The label 400 from the wire travels with the strip, while the one 800 away stays. Expected
// positions come from a second build of the same schematic plus the drag, 12200 - 10200 = 2000.
void expectStripMovedWithItsLabel(Wired moved)
{
    const TSchema before = wiredStrip();
    const TPoint move{2000, 0};
    EXPECT_EQ(moved.ListB[0].Origine, before.ListB[0].Origine + move);
    EXPECT_EQ(moved.ListF[0].A2, before.ListF[0].A2 + move);
    EXPECT_EQ(moved.ListT[0].Pos, before.ListT[0].Pos + move);
    EXPECT_EQ(moved.ListT[1].Pos, before.ListT[1].Pos);
}

std::vector<Gesture> wiringMoves()
{
    return {
        dragGesture("Strip", wiredStrip, {10200, 10000}, {12200, 10000},
                    expectStripMovedWithItsLabel),
        dragGesture("Wire", wiredSchematic, {10000, 4000}, {10000, 3000},
                    [](Wired s) {
                        EXPECT_EQ(s.ListF[0].A1.Y, 3000);
                        EXPECT_EQ(s.ListN[0].Pos.Y, 3000);
                    }),
        dragGesture("WireEnd", wiredSchematic, {4000, 4000}, {3000, 5000},
                    [](Wired s) {
                        // Which end is A2 depends on where the ends lie: the left end dragged here
                        // reads back as A2, while in the Reference case A2 is the right end.
                        EXPECT_EQ(s.ListF[0].A2, (TPoint{3000, 5000}));
                    }),
        dragGesture("Junction", wiredSchematic, {8000, 4000}, {9000, 4000},
                    [](Wired s) {
                        EXPECT_EQ(s.ListJ[0].Pos.X, 9000);
                        EXPECT_TRUE(s.ListF[1].endsAt({9000, 4000}));
                    }),
        dragGesture("Number", wiredSchematic, {5000, 4000}, {6000, 4000},
                    [](Wired s) { EXPECT_EQ(s.ListN[0].Pos.X, 6000); }),
        dragGesture("Reference", wiredSchematic, {12000, 4000}, {14000, 4000},
                    [](Wired s) {
                        EXPECT_EQ(s.ListR[0].R[1].Pos.X, 14000);
                        EXPECT_EQ(s.ListF[0].A2.X, 14000);
                    }),
        dragGesture("Cable", wiredSchematic, {20000, 5000}, {21000, 5000},
                    [](Wired s) { EXPECT_EQ(s.ListF[2].A1.X, 21000); }),
        dragGesture("Entry", wiredSchematic, {18000, 8000}, {18000, 9000},
                    [](Wired s) { EXPECT_EQ(s.ListE[0].A1.Y, 9000); }),
        dragGesture("CableDefinition", wiredSchematic, {17000, 14000}, {17000, 12400},
                    [](Wired s) {
                        // The definition is grabbed at x = 17000, beside its core. Its height
                        // follows the drag to 12400, while the core keeps to x = 16000.
                        EXPECT_EQ(s.ListDCa[0].LBrinC, (TListBrinCable{{{16000, 12400}, "A"}}));
                    }),
        clicksGesture(
            "Symbol", Cmd::Move, {8000, 8800}, {{9000, 9800}},
            [](Wired s) {
                // Grabbed 800 below its origin, the coil keeps that offset: a drop at y = 9800
                // puts the origin at 9000. The junction slides to x = 9000, so the wire between
                // them stays vertical.
                EXPECT_EQ(s.ListS[0].Origine, (TPoint{9000, 9000}));
                EXPECT_EQ(s.ListJ[0].Pos.X, 9000);
                EXPECT_TRUE(s.ListF[1].IdentiqueA(TFilBus({9000, 4000}, {9000, 9000}, 0)));
            }),
        cableDefinitionGesture(
            "TracedCableDefinition",
            [](Gestures& user) {
                user.run(Cmd::DrawCableDefinition);
                user.click({7000, 6000});
                user.moveTo({9000, 6000});
            },
            [](Gestures& user) {
                // Tracing asks for the cable at the last click, so its dialog is expected in end;
                // placing asks when the command starts, so there it is expected before run.
                test::expectDialog("Dlg174", [](test::Ui& ui) { EXPECT_TRUE(ui.ok()); });
                user.click({9000, 6000});
            }),
        cableDefinitionGesture(
            "PlacedCableDefinition",
            [](Gestures& user) {
                test::expectDialog("Dlg174", [](test::Ui& ui) { EXPECT_TRUE(ui.ok()); });
                user.run(Cmd::PlaceCableDefinition);
                user.moveTo({7000, 6000});
            },
            [](Gestures& user) {
                user.click({7000, 6000});
            }),
        clicksGesture("NewCable", Cmd::Cable, {22000, 4000}, {{22000, 8000}, {24000, 10000}},
                      [](Wired s) {
                          // Four wires were there and two legs are added, so index 5 is the last
                          // leg. It goes 2000 across and 2000 down, hence the 45 degrees.
                          ASSERT_EQ(s.ListF.size(), 6);
                          EXPECT_TRUE(s.ListF[5].Is45() && s.ListF[5].IsCable());
                      }),
    };
}

// Objects are picked at the same points as in the moves. What else goes depends on the kind: a
// wire takes its number and junction with it, whereas a strip or a symbol leaves its wires behind.
std::vector<Gesture> wiringDeletions()
{
    return {
        deleteGesture("Strip", wiredStrip, {10200, 10000}, "le bornier ?",
                      [](Wired s) { EXPECT_TRUE(s.ListB.empty() && !s.ListF.empty()); }),
        deleteGesture("Wire", wiredSchematic, {10000, 4000}, "le conducteur ?",
                      [](Wired s) {
                          EXPECT_EQ(s.ListF.size(), 3);
                          EXPECT_TRUE(s.ListN.empty() && s.ListJ.empty());
                      }),
        deleteGesture("Junction", wiredSchematic, {8000, 4000}, "la jonction ?",
                      [](Wired s) { EXPECT_TRUE(s.ListJ.empty()); }),
        deleteGesture("Number", wiredSchematic, {5000, 4000}, "le numéro ?",
                      [](Wired s) { EXPECT_TRUE(s.ListN.empty()); }),
        deleteGesture("Reference", wiredSchematic, {12000, 4000}, "le renvoi de folio ?",
                      [](Wired s) { EXPECT_TRUE(s.ListR.empty()); }),
        deleteGesture("Entry", wiredSchematic, {18000, 8000}, "l'entrée de câble ?",
                      [](Wired s) { EXPECT_TRUE(s.ListE.empty()); }),
        deleteGesture("CableDefinition", wiredSchematic, {17000, 14000}, "le câble ?",
                      [](Wired s) { EXPECT_TRUE(s.ListDCa.empty()); }),
        deleteGesture("Symbol", wiredSchematic, {8000, 8800}, "Supprimer KM1 (",
                      [](Wired s) {
                          EXPECT_TRUE(s.ListS.empty());
                          EXPECT_EQ(s.ListF.size(), 4);
                      }),
    };
}

// Move, Turn and Copy release the button in begin, so the block hangs on the pointer until end
// clicks. Delete and Cut keep it pressed, because the release itself carries them out.
std::vector<Gesture> blockGestures()
{
    const auto stillSelecting = [](Gestures&) {};
    const auto endSelection = [](Gestures& user) { user.release({11000, 11000}); };
    const auto turn = [=](Gestures& user) {
        endSelection(user);
        user.rightClick({11000, 11000});
    };
    const auto confirmDeletion = [=](Gestures& user) {
        // Registered before the release that raises the question. The wire reaching in from
        // outside is counted and deleted too, leaving three of four, although Copy does not
        // duplicate it.
        test::expectMessage("1 symbole(s),\r1 conducteur(s) et câble,", Answer::Yes);
        endSelection(user);
    };
    const auto clickAt = [](TPoint point) { return [=](Gestures& user) { user.click(point); }; };
    return {
        blockGesture(
            "Move", Cmd::MoveBlock, endSelection, clickAt({11000, 13000}),
            [](Wired s) {
                // The block is held at (11000, 11000) and dropped 2000 lower, so the coil goes
                // from 8000 to 10000 and the wire stretches from its fixed upper end.
                EXPECT_EQ(s.ListS[0].Origine.Y, 10000);
                EXPECT_TRUE(s.ListF[1].IdentiqueA(TFilBus({8000, 4000}, {8000, 10000}, 0)));
            }),
        blockGesture("Turn", Cmd::MoveBlock, turn, clickAt({11000, 11000}),
                     [](Wired s) { EXPECT_TRUE(s.ListS[0].LBr[0].isHorizontal()); }),
        blockGesture("Copy", Cmd::CopyBlock, endSelection, clickAt({15000, 11000}),
                     [](Wired s) {
                         ASSERT_EQ(s.ListS.size(), 2);
                         EXPECT_NE(s.ListS[1].Nom(), "KM1");
                         EXPECT_EQ(s.ListF.size(), 4);
                     }),
        blockGesture("Delete", Cmd::DeleteBlock, stillSelecting, confirmDeletion,
                     [](Wired s) { EXPECT_TRUE(s.ListS.empty() && s.ListF.size() == 3); }),
        blockGesture("Cut", Cmd::CutPart, stillSelecting, endSelection,
                     [](Wired s) { EXPECT_TRUE(s.ListS.empty()); }),
    };
}

} // namespace

// Names such as Strip and Wire occur in both the moves and the deletions; the suite prefix keeps
// those tests apart.
INSTANTIATE_TEST_SUITE_P(WiringMoves, Gestures, testing::ValuesIn(wiringMoves()), gestureName);
INSTANTIATE_TEST_SUITE_P(WiringDeletions, Gestures, testing::ValuesIn(wiringDeletions()),
                         gestureName);
INSTANTIATE_TEST_SUITE_P(Blocks, Gestures, testing::ValuesIn(blockGestures()), gestureName);

} // namespace quimbel::zarvel
