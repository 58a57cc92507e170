/*
 * Drives the modify tool, the format painter and the origin tools with simulated clicks, then
 * checks the symbol and its undo history. A left click on an item opens its dialog, while a right
 * click acts at once or opens a level menu, depending on the item. Expected dialogs, menus and
 * messages are registered before the click that raises them, since the answer has to be ready by
 * then. Coordinates and sizes are in hundredths of a millimetre, whereas dialogs take millimetres.
 */
#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/ui.h"
#include "symbol_editor/tools/modifying/last_outline_format.h"

namespace quimbel::plenor {

using ModifyToolUse = PlenorTest;

namespace {

// The tests aim at fixed spots in this layout. The two outlines lie at y 10000 and 12000, far
// enough apart to be clicked separately. The zones span x 14000 to 15000 and 14400 to 15400, so
// they overlap but each keeps a strip of its own. The arc is a full circle of radius 500 around
// (18000, 10000).
TSymbole twoOutlinesAndTwoZones()
{
    TSymbole symbol;
    TContour model({10000, 10000}, {12000, 10000});
    symbol.LCo.push_back(model);
    symbol.LCo.emplace_back(TPoint{10000, 12000}, TPoint{12000, 12000});
    for (const int x : {14000, 14400}) {
        TZoneDessin zone;
        zone.LPt = {{x, 10000}, {x + 1000, 10000}, {x + 1000, 11000}, {x, 11000}};
        symbol.LZo.push_back(zone);
    }
    symbol.LAr.emplace_back(TPoint{18000, 10000}, 500, 0, 360);
    return symbol;
}

} // namespace

TEST_F(ModifyToolUse, ARightClickGivesAnOutlineTheLastOutlineFormatAsOneStep)
{
    open(twoOutlinesAndTwoZones());
    TContour looks;
    looks.Width = 70;
    looks.Style = TStyloStyle::pDot;
    looks.Color = clRed;
    // The format is memorised directly here, so the test doesn't depend on an earlier dialog. The
    // next test covers that path.
    window().extension<LastOutlineFormat>().MemoriserDernierContour(looks);
    run(Cmd::Modify);
    press({11000, 12000}, Qt::RightButton);
    release({11000, 12000}, Qt::RightButton);

    const TContour& changed = symbol().LCo[1];
    EXPECT_EQ(changed.Width, 70);
    EXPECT_EQ(changed.Style, TStyloStyle::pDot);
    EXPECT_EQ(changed.Color, clRed);
    // The first outline keeps its width of 20, which shows that only the clicked one was changed.
    EXPECT_EQ(symbol().LCo[0].Width, 20);
    EXPECT_EQ(window().history().undoCount(), 1);
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Modifier un contour");
}

TEST_F(ModifyToolUse, AnOutlineChangedByItsDialogGivesItsLooksToTheNextRightClick)
{
    open(twoOutlinesAndTwoZones());
    run(Cmd::Modify);
    test::expectDialog("Dlg09", [](test::Ui& ui) {
        // The dialog takes millimetres: 0.7 is stored as 70.
        ui.type("SN1", "0.7");
        EXPECT_TRUE(ui.ok());
    });
    click({11000, 10000});
    EXPECT_EQ(symbol().LCo[0].Width, 70);

    press({11000, 12000}, Qt::RightButton);
    release({11000, 12000}, Qt::RightButton);
    EXPECT_EQ(symbol().LCo[1].Width, 70);
    // The dialog's change and the right click are separate steps, so each can be undone alone.
    EXPECT_EQ(window().history().undoCount(), 2);
}

TEST_F(ModifyToolUse, TheLevelMenuChangesAnArcAsOneStep)
{
    open(twoOutlinesAndTwoZones());
    const QString before = fileText();
    run(Cmd::Modify);
    test::expectMenu("Modifier le cercle...");
    test::expectDialog("Dlg03", [](test::Ui& ui) {
        ui.type("SN3", "8");
        EXPECT_TRUE(ui.ok());
    });
    // The circle is grabbed on its line: centre x 18000 plus radius 500 gives 18500.
    press({18500, 10000}, Qt::RightButton);
    release({18500, 10000}, Qt::RightButton);
    EXPECT_EQ(symbol().LAr[0].Rayon, 800);
    EXPECT_EQ(window().history().undoCount(), 1);
    run(Cmd::Undo);
    EXPECT_EQ(fileText(), before);
}

TEST_F(ModifyToolUse, ACancelledDialogLeavesTheSymbolAsItWas)
{
    open(twoOutlinesAndTwoZones());
    const QString before = fileText();
    run(Cmd::Modify);
    test::expectDialog("Dlg11", [](test::Ui& ui) { ui.cancel(); });
    // x 14100 is inside the first zone only, since the second begins at 14400. The click therefore
    // can't depend on which zone is in front.
    click({14100, 10500});
    EXPECT_EQ(fileText(), before);
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(ModifyToolUse, TheLevelMenuPutsAClosedOutlineBehindTheOthers)
{
    open(twoOutlinesAndTwoZones());
    // This has to be a copy, because the menu reorders the list it is read from.
    const TZoneDessin front = symbol().LZo[1];
    run(Cmd::Modify);
    test::expectMenu("Mettre derrière");
    // x 15300 is past the first zone's edge at 15000, so the click reaches the second zone. That
    // zone must then move from index 1 to index 0, the back of the list.
    press({15300, 10500}, Qt::RightButton);
    release({15300, 10500}, Qt::RightButton);
    EXPECT_EQ(symbol().LZo[0], front);
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(ModifyToolUse, TheLevelMenuOfACircleOffersToModifyTheCircle)
{
    open(twoOutlinesAndTwoZones());
    run(Cmd::Modify);
    test::expectMenu("Mettre devant");
    press({18500, 10000}, Qt::RightButton);
    release({18500, 10000}, Qt::RightButton);
    EXPECT_EQ(window().history().undoCount(), 0); // The only arc was already in front.
}

TEST_F(ModifyToolUse, ARightClickOnAFieldHidesIt)
{
    TSymbole symbol = sampleSymbol();
    symbol.Champ[1].Visible = true;
    symbol.Champ[1].Text = "KM1";
    symbol.Champ[1].Pos = {12000, 12000};
    open(symbol);
    run(Cmd::Modify);
    // The hover comes before the click so that the status text confirms the pointer is over the
    // field and not over another item.
    moveTo({12050, 12050});
    EXPECT_THAT(statusText().toStdString(), testing::HasSubstr("Modifier le champ"));
    press({12050, 12050}, Qt::RightButton);
    release({12050, 12050}, Qt::RightButton);
    // The local variable hides the fixture's symbol(), hence this->. The local one is only the
    // copy that was opened and doesn't show the change.
    EXPECT_FALSE(this->symbol().Champ[1].Visible);
}

TEST_F(ModifyToolUse, TheCabinetLabelsDialogCanGiveTheCabinetViewToTheOtherSymbols)
{
    TSymbole symbol = sampleSymbol();
    TChamp& label = symbol.VueArmoire.Localisation;
    label.Visible = true;
    label.Text = "+A1";
    label.Pos = {12000, 12000};
    // The other symbol is opened first and has no cabinet label set by this test. The labelled one
    // is opened last and is the one edited.
    open(sampleSymbol(), "autre.xsy");
    open(symbol);
    run(Cmd::Modify);
    moveTo({12050, 12050});
    EXPECT_THAT(statusText().toStdString(), testing::HasSubstr("Modifier la localisation"));

    test::expectDialog("Dlg04", [](test::Ui& ui) {
        // CBAutreVue extends the change to the other open symbol; the loop below expects the new
        // size in both windows.
        ui.type("CBVueA3", "600x400").check("CBAutreVue");
        EXPECT_TRUE(ui.ok());
    });
    click({12050, 12050});
    ASSERT_EQ(frame().windows().size(), 2);
    for (EditorWindow* shown : frame().windows())
        EXPECT_EQ(dynamic_cast<TChild*>(shown)->symbol().VueArmoire.Dimension.Taille, "600x400");
}

TEST_F(ModifyToolUse, TheFormatPainterCopiesBothFontsOfAPin)
{
    TSymbole symbol = sampleSymbol();
    symbol.LCo.clear(); // Outlines come first, within 2 mm.
    // The two fonts differ in face, height and colour, so copying one of them into both places, or
    // swapping them, would fail.
    symbol.LBr[0].PoliceNom = {"Liberation Serif", 500, 0, clRed, 1};
    symbol.LBr[0].PoliceNum = {"Liberation Mono", 250, 0, clGreen, 2};
    open(symbol);
    run(Cmd::CopyFormat);
    test::expectMessage("Le modèle est maintenant: Broche.", Answer::Ok);
    // The first click picks the model and raises the message; the second one paints. Only the
    // painting is an undo step, hence the count of 1 below.
    click({10000, 10000});
    click({10000, 10800});

    const TBroche& target = this->symbol().LBr[1];
    EXPECT_EQ(target.PoliceNom, symbol.LBr[0].PoliceNom);
    EXPECT_EQ(target.PoliceNum, symbol.LBr[0].PoliceNum);
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(ModifyToolUse, TheFormatPainterGivesAnOutlineTheModelLooksOnly)
{
    open(twoOutlinesAndTwoZones());
    {
        // The edit is committed and its scope closed before the tool starts, so the painter reads
        // the new looks from the symbol.
        SymbolEdit edit(window(), "essai");
        TContour& model = edit.document().symbol().LCo[0];
        model.Width = 90;
        model.Color = clRed;
        edit.commit();
    }
    run(Cmd::CopyFormat);
    test::expectMessage("Le modèle est maintenant: Contour.", Answer::Ok);
    click({11000, 10000});
    click({11000, 12000});
    EXPECT_EQ(symbol().LCo[1].Width, 90);
    EXPECT_EQ(symbol().LCo[1].Color, clRed);
    // The position is checked too: the painter must hand over width and colour but leave the
    // outline's own ends alone.
    EXPECT_EQ(symbol().LCo[1].A1, TPoint(10000, 12000));
}

TEST_F(ModifyToolUse, OriginToolsPlaceTheSymbolOriginAsAStepAndTheReferenceWithout)
{
    open();
    // One tool sets two points. A left click moves the reference origin, which belongs to the
    // window and leaves the file unmodified. A right click moves the symbol's own origin, which is
    // saved with it and so counts as a step.
    run(Cmd::ReferenceOrigin);
    click({12000, 12000});
    EXPECT_EQ(window().referenceOrigin(), TPoint(12000, 12000));
    EXPECT_FALSE(window().history().isModified());

    press({12400, 12400}, Qt::RightButton);
    release({12400, 12400}, Qt::RightButton);
    EXPECT_EQ(symbol().Origine, TPoint(12400, 12400));
    EXPECT_EQ(window().history().undoCount(), 1);

    run(Cmd::TableOrigin);
    click({14000, 12000});
    EXPECT_EQ(symbol().RefCroise.Tableau.Pos, TPoint(14000, 12000));
    EXPECT_EQ(window().history().undoCount(), 2);

    run(Cmd::SymbolOrigin);
    click({10000, 10400});
    EXPECT_EQ(symbol().Origine, TPoint(10000, 10400));
}

} // namespace quimbel::plenor
