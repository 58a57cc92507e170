/*
 * Works the wiring tools with simulated presses, moves and clicks on a schematic and reads the
 * result back from schema(). The cases cover moving, deleting, following a reference, hiding
 * names, splitting and copying a format. A tool stays active between clicks, so the order of the
 * steps matters: several tests rely on what an earlier click chose.
 */
#include "support/schematic_editor/wired_schematic.h"
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {

using WiringTools = ZarvelTest;

TEST_F(WiringTools, AFieldMovesAloneAndShiftLeavesTheWiresBehind)
{
    open(wiredSchematic());
    run(Cmd::Move);
    // A copy, so that the position before the move is still there to compare with.
    const TChamp name = schema().ListS[0].Champ[1];
    // Aims 150 inside the text: a right-aligned one lies to the left of its position, any other to
    // the right.
    const TPoint onName = name.Pos + TPoint{name.AlignH == alignRight ? -150 : 150, 150};
    press(onName);
    moveTo(onName + TPoint{2000, 0});
    photograph("moving_a_field");
    release(onName + TPoint{2000, 0});
    EXPECT_NEAR(schema().ListS[0].Champ[1].Pos.X, name.Pos.X + 2000, 200);
    EXPECT_EQ(schema().ListS[0].Origine, (TPoint{8000, 8000}));

    click({8000, 8800}, Qt::ShiftModifier);
    // The pointer goes 2000 right and 2000 down, but with CTRL the symbol follows sideways only,
    // from (8000, 8000) to (10000, 8000). Having been picked up with SHIFT, it leaves the wire's
    // end behind.
    click({10000, 10800}, Qt::ControlModifier);
    EXPECT_EQ(schema().ListS[0].Origine, (TPoint{10000, 8000}));
    EXPECT_TRUE(schema().ListF[1].endsAt({8000, 8000}));
}

TEST_F(WiringTools, ARightClickDeletesAWholeNetAfterAQuestionOnItsOtherFolios)
{
    OptionsCourantes.ConfirmerDelete = false;
    TSchema drawn = wiredSchematic();
    // Adds a fifth wire, on the second folio, so that the net has a part the user can't see and
    // the question is asked.
    drawn.ListF.push_back({{4000, 4000}, {8000, 4000}, 1});
    open(drawn);
    run(Cmd::Delete);
    test::expectMessage("sur sur plusieurs folios", Answer::No);
    rightClick({8000, 6000});
    // Answering No keeps all five wires; Yes, below, removes three and empties ListN and ListJ.
    EXPECT_EQ(schema().ListF.size(), 5);
    test::expectMessage("sur sur plusieurs folios", Answer::Yes);
    rightClick({8000, 6000});
    EXPECT_EQ(schema().ListF.size(), 2);
    EXPECT_TRUE(schema().ListN.empty() && schema().ListJ.empty());
}

TEST_F(WiringTools, TheMenuOfASymbolDecidesWhatBecomesOfItsWires)
{
    OptionsCourantes.ConfirmerDelete = false;
    open(Sketch()
             .wire({4000, 2000}, {4000, 4000})
             .coil("KM1", {4000, 4000})
             .wire({4000, 5600}, {4000, 8000}));
    run(Cmd::Delete);
    test::expectMenu("Rétablir les conducteurs sous le symbole");
    rightClick({4000, 4800});
    ASSERT_EQ(schema().ListF.size(), 1);
    // The wires end at 4000 and start again at 5600, above and below the coil. Closing that gap
    // makes one wire from 2000 to 8000, which is 6000 long.
    EXPECT_EQ(schema().ListF[0].Longueur(), 6000);

    // Brings the coil and its wires back for the other menu choice; the delete tool is still
    // active afterwards.
    run(Cmd::Undo);
    test::expectMenu("Supprimer les conducteurs reliés");
    rightClick({4000, 4800});
    EXPECT_TRUE(schema().ListF.empty() && schema().ListS.empty());
}

TEST_F(WiringTools, TheHandFollowsAFolioReference)
{
    open(wiredSchematic()).ActualiserTextesEtPositions();
    run(Cmd::Hand);
    // Beside the reference, whose wire ends at 12000; the click switches to the second folio.
    click({13000, 4000});
    EXPECT_EQ(window().activeFolio(), 1);
}

TEST_F(WiringTools, HidingNamesTouchesOnlyTheVisibleFolio)
{
    // on(1) sends what follows to the second folio, so the first coil is the one on view.
    open(Sketch(2).coil("KM1", {4000, 4000}).on(1).coil("KM2", {4000, 4000}));
    run(Cmd::HideNames);
    EXPECT_FALSE(schema().ListS[0].Champ[1].Visible);
    EXPECT_TRUE(schema().ListS[1].Champ[1].Visible);
}

TEST_F(WiringTools, TheSplitToolRepeatsItsLastActionAndExplainsRefusals)
{
    open(wiredSchematic());
    run(Cmd::SplitWire);
    test::expectMenu("Ajuster et simplifier");
    // The first left click has no action to repeat yet, so it opens the menu.
    click({10000, 4000});
    EXPECT_TRUE(schema().ListF[0].IdentiqueA(TFilBus({4000, 4000}, {8000, 4000}, 0)));
    EXPECT_TRUE(schema().ListJ.empty());

    test::expectMessage("Action impossible : Ce conducteur est relié à un symbole.");
    // This time the left click repeats the adjustment without a menu, and the refusal is
    // explained. The right click after it opens the menu again to choose another action.
    click({8000, 6000});
    test::expectMenu("Scinder ici");
    rightClick({8000, 6000});
    EXPECT_EQ(schema().ListF.endingAt({8000, 6000}, 0).size(), 2u);
}

TEST_F(WiringTools, TheFormatOfAWireGoesToAWholeNetAndToNoOtherKind)
{
    TSchema drawn = wiredSchematic();
    drawn.ListF[3].Width = 70;
    open(drawn);
    run(Cmd::CopyFormat);
    test::expectMessage("Le modèle est maintenant: Conducteur.");
    click({16000, 12400});
    click({20000, 5000});
    // Clicking a cable with a wire as the model changes nothing and leaves no step to undo.
    EXPECT_FALSE(window().history().canUndo());
    click({8000, 6000});
    // One click on a single wire carries the width of 70 to another wire of the net, its junction
    // and the end of its reference.
    EXPECT_EQ(schema().ListF[0].Width, 70);
    EXPECT_EQ(schema().ListJ[0].Width, 70);
    EXPECT_EQ(schema().ListR[0].R[1].Width, 70);

    run(Cmd::Inquire);
    moveTo({8000, 4000});
    EXPECT_TRUE(statusText().startsWith("Jonction: "));
}

} // namespace quimbel::zarvel
