/*
 * Checks the tools that mark wiring: wire numbers, folio references, cable entries and wire types.
 * Each test picks a tool with run() and clicks at schematic coordinates; a dialog is announced
 * before the click, or the run() call, that opens it. Tools stay active between clicks, so one
 * run() can serve several placements. The lists of the schema and the undo history then show what
 * each click did.
 */
#include "schematic_editor/tools/schematic_modes.h"
#include "support/schematic_editor/wired_schematic.h"
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {

using Marking = ZarvelTest;

TEST_F(Marking, ANumberRepeatsThatOfItsNetOrIsDefined)
{
    open(wiredSchematic());
    run(Cmd::WireNumber);
    // This net already carries the number 7, so the new one copies it without a dialog. The wire
    // clicked further down has none and asks for it.
    click({8000, 6000});
    ASSERT_EQ(schema().ListN.size(), 2);
    EXPECT_EQ(schema().ListN[1].Text, "7");
    EXPECT_EQ(schema().ListN[1].Sens, TSens::droite);

    test::expectMessage("Il y a déja un numéro ici.");
    click({8000, 6000});
    test::expectDialog("Dlg103", [](test::Ui& ui) { ui.type("Edit1", "42").ok(); });
    click({16000, 12400});
    EXPECT_EQ(schema().ListN.back().Text, "42");
}

TEST_F(Marking, AReferenceIsCarriedToItsArrivalAndRepeatedOnTheWiresBelow)
{
    Sketch sketch(2);
    for (const int y : {4000, 5000, 6000})
        sketch.on(0).wire({4000, y}, {12000, y});
    for (const int y : {4000, 4800})
        sketch.on(1).wire({4000, y}, {8000, y});
    open(sketch);
    // Starts a reference at the right end of the first wire on folio 0. The tool then shows folio
    // 1, where the arrival is to be clicked.
    const auto startReference = [this] {
        run(Cmd::FolioReference);
        test::expectDialog("Dlg126", [](test::Ui& ui) { ui.check("CBPlusV").ok(); });
        click({12000, 4000});
        EXPECT_EQ(window().activeFolio(), 1);
    };

    startReference();
    // Escape abandons the reference before its arrival, leaving nothing to undo. The view is still
    // on folio 1, hence the change back to folio 0 below.
    key(Qt::Key_Escape);
    EXPECT_FALSE(window().history().canUndo());

    window().ChangerFolio(0);
    startReference();
    test::expectMessage("du départ ( 3 )\rest différent à l'arrivée ( 2 )");
    click({4000, 4000});
    std::vector<std::pair<int, int>> rows;
    for (const TRenvoiFolio& reference : schema().ListR)
        rows.emplace_back(reference.R[1].Pos.Y, reference.R[2].Pos.Y);
    // Three wires leave but only two arrive, at 4000 and 4800. The third arrival has no wire and
    // is placed 400 below the last one, at 5200.
    EXPECT_EQ(rows, (decltype(rows){{4000, 4000}, {5000, 4800}, {6000, 5200}}));
    EXPECT_EQ(window().tool().mode(), SchematicMode::mRenvoiNew);
    // The three references were made by one click, and one undo removes them together.
    run(Cmd::Undo);
    EXPECT_TRUE(schema().ListR.empty());
}

TEST_F(Marking, AReferenceWhoseArrivalIsPlacedMayHandOverToTheMoveTool)
{
    open(Sketch(2).wire({4000, 4000}, {12000, 4000}).on(1).wire({8000, 4000}, {12000, 4000}));
    run(Cmd::FolioReference);
    test::expectDialog("Dlg126",
                       [](test::Ui& ui) { ui.check("CBPlusV", false).click("RBOp3").ok(); });
    click({4000, 4000});
    click({8000, 4000});
    ASSERT_EQ(schema().ListR.size(), 1);
    // The departure is at the left end of its wire, so the reference points left.
    EXPECT_EQ(schema().ListR[0].R[1].Sens, TSens::gauche);

    // With RBOp3 the move tool takes over after the arrival is placed, so this drag shifts the
    // arrival and does not start another reference.
    drag({8000, 4000}, {6000, 4000});
    EXPECT_EQ(schema().ListR[0].R[2].Pos.X, 6000);
    test::expectDialog("Dlg126", [](test::Ui& ui) { ui.click("RBOp4").ok(); });
    run(Cmd::FolioReference);
    click({12000, 4000});
}

TEST_F(Marking, CableEntriesStartOnWiresAndCountOn)
{
    open(Sketch()
             .wire({4000, 4000}, {8000, 4000})
             .wire({4000, 6000}, {8000, 6000})
             .bus({10000, 2000}, {10000, 8000}));
    run(Cmd::CableEntry);
    test::expectMessage("doit débuter sur une broche ou un conducteur");
    click({14000, 4000});

    test::expectDialog("Dlg117", [](test::Ui& ui) { ui.type("Edit1", "D7").ok(); });
    click({8000, 4000});
    click({10000, 4000});
    // Nothing is typed the second time: the dialog proposes the number after D7, which gives D8.
    test::expectDialog("Dlg117", [](test::Ui& ui) { ui.ok(); });
    click({8000, 6000});
    click({10000, 6000});
    ASSERT_EQ(schema().ListE.size(), 2);
    EXPECT_EQ(schema().ListE[1].Text, "D8");
    EXPECT_EQ(schema().ListE[1].A2.X, 10000);
}

TEST_F(Marking, ANewWireTypeGoesToTheScopeChosen)
{
    open(wiredSchematic());
    run(Cmd::Modify);
    const TCaracFil usual = schema().ListF[0].CaracFil();
    const auto retyped = [&](const QString& scope) {
        test::expectDialog("Dlg124", [&](test::Ui& ui) {
            // Both boxes are set explicitly on each call, so a choice remembered from the call
            // before cannot widen the scope.
            ui.check("CBPotentiel", scope == "CBPotentiel").check("CBIdem", scope == "CBIdem");
            ui.click("RBT1").choose("LB", 5).ok();
        });
        click({10000, 4000});
        const auto count = std::ranges::count_if(schema().ListF, [&](const TFilBus& wire) {
            return wire.IsFil() && !wire.IsCaracIdentique(usual);
        });
        // Undone before the next call, so that each scope is counted from the same schematic.
        run(Cmd::Undo);
        return count;
    };
    EXPECT_EQ(retyped({}), 1);
    EXPECT_EQ(retyped("CBPotentiel"), 2);
    EXPECT_EQ(retyped("CBIdem"), 3);
}

TEST_F(Marking, TheModifyToolOpensTheDialogOfEachKindOfWiring)
{
    open(wiredSchematic());
    run(Cmd::Modify);
    const std::pair<TPoint, QString> dialogs[] = {
        {{5000, 4000}, "Dlg103"}, {{12000, 4000}, "Dlg126"}, {{18000, 8000}, "Dlg117"},
        {{8000, 4000}, "Dlg171"}, {{10000, 4000}, "Dlg124"}, {{20000, 5000}, "Dlg124"}};
    // Each point lies on a different object or wire, and its dialog is cancelled so that the next
    // click meets an unchanged schematic.
    for (const auto& [point, name] : dialogs) {
        test::expectDialog(name, [](test::Ui& ui) { ui.cancel(); });
        click(point);
    }
    EXPECT_FALSE(window().history().canUndo());

    test::expectMenu("Modifier le type ==> Tenant / Aboutissant");
    rightClick({12000, 4000});
    EXPECT_TRUE(schema().ListR[0].IsTypeTA());
}

} // namespace quimbel::zarvel
