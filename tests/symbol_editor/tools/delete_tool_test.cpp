/*
 * Drives the delete tool and the block commands with simulated clicks and checks the symbol, the
 * questions asked and the undo steps. A click goes through the kinds of object under the pointer:
 * with confirmation on, a No passes to the next kind and a Yes deletes; with it off, the first
 * kind goes at once. Answers are set up with expectMessage before the click that raises the
 * questions. The confirmation option is global, so the tests that depend on it set it first.
 */
#include "support/symbol_editor/plenor_test.h"
#include "symbol_editor/options/options.h"

namespace quimbel::plenor {

using DeleteToolUse = PlenorTest;

namespace {

/// A closed outline over a pin's connection point.
TSymbole pinUnderAZone()
{
    TSymbole symbol = PlenorTest::sampleSymbol();
    TZoneDessin zone;
    // The square's centre is (10000, 10000), where the pin connects, so a click there finds both.
    zone.LPt = {{9600, 9600}, {10400, 9600}, {10400, 10400}, {9600, 10400}};
    symbol.LZo.push_back(zone);
    return symbol;
}

} // namespace

TEST_F(DeleteToolUse, ANoAsksForTheNextKindUnderThePointerAndLeavesNoStep)
{
    OptionSymbole.ConfirmerDelete = true;
    open(pinUnderAZone());
    run(Cmd::Delete);
    test::expectMessage("Supprimer le contour fermé ?", Answer::No);
    test::expectMessage("Supprimer la broche ?", Answer::Yes);
    click({10000, 10000});

    EXPECT_EQ(symbol().LZo.size(), 1u);
    EXPECT_EQ(symbol().LBr.size(), 1u);
    // The refused outline adds no step: two questions, one deletion, one step.
    EXPECT_EQ(window().history().undoCount(), 1);
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Supprimer la broche");
}

TEST_F(DeleteToolUse, NoToEveryQuestionChangesNothingAndSaysSo)
{
    OptionSymbole.ConfirmerDelete = true;
    open(pinUnderAZone());
    run(Cmd::Delete);
    test::expectMessage("Supprimer le contour fermé ?", Answer::No);
    test::expectMessage("Supprimer la broche ?", Answer::No);
    test::expectMessage("Supprimer le contour ?", Answer::No); // 2 mm away.
    click({10000, 10000});
    EXPECT_EQ(statusText(), "Pas d'objet ici");
    EXPECT_EQ(window().history().undoCount(), 0);
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(DeleteToolUse, WithoutConfirmationEachKindGoesAtOnce)
{
    OptionSymbole.ConfirmerDelete = false;
    open(showcaseSymbol());
    run(Cmd::Delete);
    click({11600, 11200}); // A corner of the closed outline.
    EXPECT_TRUE(symbol().LZo.empty());
    click({12800, 10000}); // The SVG image's corner.
    EXPECT_FALSE(symbol().ImageSVG.Present);
    click({40000, 40000});
    EXPECT_EQ(statusText(), "Pas d'objet ici");
    // Three clicks give two steps, since the last one found nothing.
    EXPECT_EQ(window().history().undoCount(), 2);
}

TEST_F(DeleteToolUse, APlainBackgroundIsDeletedFromItsOwnList)
{
    OptionSymbole.ConfirmerDelete = false;
    open(showcaseSymbol());
    run(Cmd::Delete);
    click({9800, 9800});
    EXPECT_TRUE(symbol().LFs.empty());
    EXPECT_EQ(symbol().LZo.size(), 1u);
}

TEST_F(DeleteToolUse, HoverNamesTheFirstKindUnderThePointer)
{
    open(pinUnderAZone());
    run(Cmd::Delete);
    moveTo({10000, 10000});
    // The outline is named although the pin lies here too, in the same order as the questions.
    EXPECT_THAT(statusText().toStdString(), testing::StartsWith("BG: Supprimer le contour fermé "));
    moveTo({10000, 10400});
    moveTo({30000, 30000});
    EXPECT_EQ(statusText(), "");
}

TEST_F(DeleteToolUse, TheBlockDeletionQuestionNamesEveryKindItDeletes)
{
    OptionSymbole.ConfirmerDelete = true;
    open(showcaseSymbol());
    run(Cmd::BlockDelete);
    // The two closed outlines are the one in LZo and the plain background in LFs: separate lists,
    // but one kind in the question.
    test::expectMessage("Supprimer: \r\rContour: 1\rArc: 1\rContour fermé: 2\rBroche: 2\r"
                        "Mini-Dessin: 1\rCourbe de Bezier: 1\rTexte: 1\r ?",
                        Answer::Yes);
    drag({9000, 9000}, {15000, 13000});
    EXPECT_TRUE(symbol().LCo.empty());
    EXPECT_TRUE(symbol().LCb.empty());
    EXPECT_TRUE(symbol().LTe.empty());
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(DeleteToolUse, BlockCopiesFromOneRectangleAreOneUndoStep)
{
    open();
    const QString before = fileText();
    run(Cmd::BlockCopy);
    drag({9600, 10100}, {10400, 10700});
    // The rectangle is drawn once, then each click drops a copy: the original and three copies
    // make four outlines.
    for (const TPoint at : {TPoint{12000, 10400}, TPoint{14000, 10400}, TPoint{16000, 10400}})
        click(at);
    EXPECT_EQ(symbol().LCo.size(), 4u);
    EXPECT_EQ(window().history().undoCount(), 1);
    run(Cmd::Undo);
    EXPECT_EQ(fileText(), before);
}

TEST_F(DeleteToolUse, ABlockMovedWithATurnIsOneUndoStep)
{
    open();
    const QString before = fileText();
    run(Cmd::BlockMove);
    drag({9600, 10100}, {10400, 10700});
    // A right click turns the block while it still follows the pointer; the left click after it
    // puts the block down.
    press({10000, 10400}, Qt::RightButton);
    release({10000, 10400}, Qt::RightButton);
    click({12000, 12000});
    ASSERT_EQ(symbol().LCo.size(), 1u);
    const TContour& turned = symbol().LCo[0];
    EXPECT_EQ(turned.A1.Y, turned.A2.Y); // Upright before, level after a quarter turn.
    EXPECT_EQ(window().history().undoCount(), 1);
    run(Cmd::Undo);
    EXPECT_EQ(fileText(), before);
}

} // namespace quimbel::plenor
