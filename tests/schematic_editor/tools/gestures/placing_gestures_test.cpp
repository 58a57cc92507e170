/*
 * Supplies the rows for tools that put wires, junctions, references, cables, blocks and symbols on
 * an already wired schematic. Most rows come from toolGesture(), which only chooses the tool and
 * points; rows whose begin step needs a click, an option or a dialog are written out as a Gesture.
 * clicks() and startAt() build the steps they share. A separate test at the end checks that a
 * block being placed takes no notice of Control.
 */
#include "core/model/schematic/block/schematic_block.h"
#include "gesture.h"
#include "support/schematic_editor/wired_schematic.h"

namespace quimbel::zarvel {

namespace {

using Wired = const TSchema&;
using Step = std::function<void(Gestures&)>;

/// Chooses the tool and points at the first place; the steps that follow give the result.
Gesture toolGesture(std::string name, Cmd tool, TPoint at, Step end,
                    std::function<void(Wired)> expectResult,
                    std::function<TSchema()> schematic = wiredSchematic)
{
    const auto begin = [=](Gestures& user) {
        user.run(tool);
        user.moveTo(at);
    };
    return {std::move(name), std::move(schematic), begin, std::move(end), std::move(expectResult)};
}

/// A wire on the second folio too, for the arrival of a reference.
TSchema wiredOnTwoFolios()
{
    TSchema wired = wiredSchematic();
    // The last argument is the folio, counted from 0, and {4000, 6000} is where the FolioReference
    // row clicks for the arrival.
    wired.ListF.push_back(TFilBus({4000, 6000}, {8000, 6000}, 1));
    return wired;
}

/// A wire runs under the cable definition, which has no core yet.
TSchema cableOverTwoWires()
{
    TSchema wired = wiredSchematic();
    // This upright wire at x 15000 is what the CableCores row expects its single core to land on.
    wired.ListF.push_back(TFilBus({15000, 12000}, {15000, 16000}, 0));
    return wired;
}

/// A coil with its wire, as a block file.
QString blockFile()
{
    const QString path = test::scratchPath("gesture.kvb");
    TBlock block;
    block.Creer(Sketch().coil("K1", {4000, 4000}).wire({4000, 2000}, {4000, 4000}).schema(), {},
                {9000, 9000});
    block.EcrireFichier(path);
    return path;
}

// Clicks the points in order and runs beforeLast just ahead of the final one, the place to
// register a dialog, menu or message that this click opens. With a single point it runs before
// that click; with no points nothing runs.
Step clicks(std::vector<TPoint> points, std::function<void()> beforeLast = {})
{
    return [=](Gestures& user) {
        for (std::size_t index = 0; index < points.size(); ++index) {
            if (beforeLast && index + 1 == points.size())
                beforeLast();
            user.click(points[index]);
        }
    };
}

/// A first click, then a move that Escape can still take back.
Step startAt(TPoint first, TPoint next)
{
    return [=](Gestures& user) {
        user.click(first);
        user.moveTo(next);
    };
}

std::vector<Gesture> wiringCreations()
{
    // Expected counts and indexes build on the content of wiredSchematic(), which has four wires,
    // one junction and one symbol. A new wire is thus entry 4 of ListF, and changing that
    // schematic means going through these rows again.
    return {
        {"Wire", wiredSchematic,
         [](Gestures& user) {
             user.run(Cmd::Wire);
             // The first click belongs to begin, so the tests break off a wire that is already
             // started.
             startAt({2000, 6000}, {8000, 6000})(user);
         },
         clicks({{8000, 6000}}),
         [](Wired s) {
             ASSERT_EQ(s.ListF.size(), 5);
             EXPECT_TRUE(s.ListF[4].IdentiqueA(TFilBus({2000, 6000}, {8000, 6000}, 0)));
             // The new wire brings a junction along with it.
             EXPECT_EQ(s.ListJ.size(), 2);
         }},
        toolGesture("Junction", Cmd::Junction, {10000, 4000}, clicks({{10000, 4000}}),
                    [](Wired s) {
                        ASSERT_EQ(s.ListJ.size(), 2);
                        EXPECT_EQ(s.ListJ[1].Pos, (TPoint{10000, 4000}));
                    }),
        toolGesture("WireNumber", Cmd::WireNumber, {16000, 12400},
                    clicks({{16000, 12400}},
                           [] {
                               test::expectDialog(
                                   "Dlg103", [](test::Ui& ui) { ui.type("Edit1", "42").ok(); });
                           }),
                    [](Wired s) { EXPECT_EQ(s.ListN.back().Text, "42"); }),
        toolGesture(
            "CableEntry", Cmd::CableEntry, {16000, 12400},
            [](Gestures& user) {
                // Registered before both clicks, as the dialog belongs to the entry that they
                // complete.
                test::expectDialog("Dlg117", [](test::Ui& ui) { ui.type("Edit1", "D7").ok(); });
                user.click({8000, 6000});
                user.click({10000, 6000});
            },
            [](Wired s) {
                ASSERT_EQ(s.ListE.size(), 2);
                EXPECT_EQ(s.ListE[1].Text, "D7");
            }),
        toolGesture("SplitWire", Cmd::SplitWire, {10000, 4000},
                    clicks({{10000, 4000}}, [] { test::expectMenu("Couper ici"); }),
                    [](Wired s) {
                        // The first part keeps the wire's place in ListF and now ends at the cut.
                        EXPECT_TRUE(s.ListF[0].IdentiqueA(TFilBus({4000, 4000}, {10000, 4000}, 0)));
                    }),
        toolGesture(
            "FolioReference", Cmd::FolioReference, {16000, 12000},
            [](Gestures& user) {
                test::expectDialog("Dlg126", [](test::Ui& ui) { ui.check("CBPlusV", false).ok(); });
                user.click({16000, 12000});
                // The arrival, on the folio that the reference goes to.
                user.click({4000, 6000});
            },
            [](Wired s) {
                ASSERT_EQ(s.ListR.size(), 2);
                // R[1] is the departure and R[2] the arrival, which must lie on folio 1, the
                // second one.
                EXPECT_EQ(s.ListR[1].R[1].Pos, (TPoint{16000, 12000}));
                EXPECT_EQ(s.ListR[1].folioOf(2), 1);
                EXPECT_EQ(s.ListR[1].R[2].Pos, (TPoint{4000, 6000}));
            },
            wiredOnTwoFolios),
        toolGesture(
            "CableCores", Cmd::Modify, {17000, 14000},
            [](Gestures& user) {
                // The menu choice and the message are both announced first, because the right
                // click sets off the whole chain.
                test::expectMenu("Repositionner les brins");
                test::expectMessage("Nombre de brin(s) ajouté(s): 1");
                user.rightClick({17000, 14000});
            },
            [](Wired s) {
                ASSERT_EQ(s.ListDCa[0].LBrinC.size(), 1u);
                EXPECT_EQ(s.ListDCa[0].LBrinC[0].Pos.X, 15000);
            },
            cableOverTwoWires),
        {"BlockFile", wiredSchematic,
         [](Gestures& user) {
             test::expectChooser(blockFile());
             user.run(Cmd::OpenBlock);
             user.moveTo({16000, 20000});
         },
         clicks({{16000, 20000}}),
         [](Wired s) {
             EXPECT_EQ(s.ListS.size(), 2);
             // The block brings its own wire besides the coil, one more than the four at the
             // start.
             EXPECT_EQ(s.ListF.size(), 5);
         }},
        {"PastedPart", wiredSchematic,
         [](Gestures& user) {
             user.run(Cmd::CopyPart);
             test::answerOtherModals([](QWidget&) {});
             // The drag frames the part to copy. It belongs to begin because copying must not
             // change the document; only the click in end does.
             user.press({6000, 6000});
             user.moveTo({11000, 11000});
             user.release({11000, 11000});
             user.run(Cmd::PastePart);
             user.moveTo({16000, 20000});
         },
         clicks({{16000, 20000}}), [](Wired s) { EXPECT_EQ(s.ListS.size(), 2); }},
        {"Wires", wiredSchematic,
         [](Gestures& user) {
             // Set before the tool starts, so that it draws two wires side by side.
             user.window().options().PFil.NbFil = 2;
             user.run(Cmd::Wires);
             startAt({2000, 16000}, {8000, 16000})(user);
         },
         [](Gestures& user) {
             user.click({8000, 17000});
             user.moveTo({8000, 19000});
             user.click({7600, 20000});
         },
         [](Wired s) { EXPECT_EQ(s.ListF.size(), 8); }},
        {"CopyFormat",
         [] {
             TSchema wired = wiredSchematic();
             // A width that stands out on the model wire, so the check can tell that wire 0
             // received it.
             wired.ListF[3].Width = 70;
             return wired;
         },
         [](Gestures& user) {
             user.run(Cmd::CopyFormat);
             user.moveTo({16000, 12400});
         },
         [](Gestures& user) {
             test::expectMessage("Le modèle est maintenant: Conducteur.");
             // The first click picks the model and the second gives its format to wire 0.
             user.click({16000, 12400});
             user.click({8000, 6000});
         },
         [](Wired s) { EXPECT_EQ(s.ListF[0].Width, 70); }},
        {"DefinedSymbol", wiredSchematic,
         [](Gestures& user) {
             // This dialog comes with the command itself, so its answer is needed in begin and not
             // before the click.
             test::expectDialog("Dlg179", [](test::Ui& ui) { EXPECT_TRUE(ui.ok()); });
             user.run(Cmd::DefineSymbol);
             user.moveTo({12000, 10000});
         },
         [](Gestures& user) {
             test::answerOtherModals([](QWidget&) {});
             user.click({12000, 10000});
         },
         [](Wired s) { EXPECT_EQ(s.ListS.size(), 2); }},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(NewWiring, Gestures, testing::ValuesIn(wiringCreations()), gestureName);

} // namespace quimbel::zarvel

namespace quimbel::zarvel {

using BlockFiles = ZarvelTest;

// Places the same block twice along the same path, with and without Control, and expects the same
// origin. The path changes both x and y, from {10000, 10000} to {14000, 16000}, so a block held to
// its row or column would end up elsewhere.
TEST_F(BlockFiles, AnOpenedBlockFollowsThePointerWithoutKeepingToARow)
{
    open(Sketch());
    test::expectChooser(blockFile());
    run(Cmd::OpenBlock);
    EXPECT_TRUE(window().tool().help().extra.isEmpty());
    moveTo({10000, 10000});
    moveTo({14000, 16000}, Qt::ControlModifier);
    click({14000, 16000}, Qt::ControlModifier);
    // The coil lay at the block's middle, which hangs under the pointer.
    ASSERT_EQ(schema().ListS.size(), 1);
    // Kept as a copy, because open() below replaces the schematic.
    const TPoint placed = schema().ListS[0].Origine;

    open(Sketch());
    test::expectChooser(blockFile());
    run(Cmd::OpenBlock);
    moveTo({10000, 10000});
    moveTo({14000, 16000});
    click({14000, 16000});
    EXPECT_EQ(schema().ListS[0].Origine, placed);
}

} // namespace quimbel::zarvel
