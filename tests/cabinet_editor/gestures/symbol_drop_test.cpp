/*
 * Checks where a symbol may be put down and what happens when the drop is refused. carryCoil()
 * takes the coil from laidOutCabinet() and leaves it held over a target; each test then clicks,
 * answers a question or presses Escape, and compares the coil's origin, the held state and the
 * undo history. Options are set before the window opens, and an expected message or menu is
 * registered before the click that brings it up.
 */
#include "cabinet_gesture.h"
#include "laid_out_cabinet.h"
#include "support/widgets/ui.h"

namespace quimbel::mokran {

namespace {

/// From the coil's top to the terminal's: their pins would meet.
constexpr TPoint ontoTheTerminal = terminalTop - coilTop;
constexpr TPoint oneSnapStep{200, 0};
constexpr TPoint intoTheZone{2000, 8000};

// The offsets given to carryCoil() are measured from coilBody, where the coil is grabbed, so by
// default its origin ends at coilTop plus the same offset.
class SymbolDrop : public MokranTest {
protected:
    /// Takes the coil and carries it by `offset`, where a click would put it down.
    void carryCoil(TPoint offset)
    {
        run(Cmd::Move);
        click(coilBody);
        moveTo(coilBody + offset);
    }

    // The coil is found by its place in the list, so this holds only while the drawing order is
    // unchanged; the test that brings it to the front looks at index 1 instead.
    const TSymbole& coil() { return cabinet().ListS[0]; }
};

TEST_F(SymbolDrop, PinsOnAnotherSymbolsPinsAreRefusedButOneStepAwayTheyAreNot)
{
    open(laidOutCabinet());
    const QString before = savedText();
    carryCoil(ontoTheTerminal);
    click(coilBody + ontoTheTerminal);
    EXPECT_EQ(statusText(), "Juxtaposition du symbole");
    EXPECT_TRUE(window().tool().isBusy()) << "the coil stays held";

    // The refusal left the coil held, so this goes on with the same carry and needs no second
    // click on the coil.
    moveTo(coilBody + ontoTheTerminal + oneSnapStep);
    click(coilBody + ontoTheTerminal + oneSnapStep);
    EXPECT_FALSE(window().tool().isBusy());
    EXPECT_EQ(coil().Origine, terminalTop + oneSnapStep);
    // The refused click must leave no step behind: one undo brings back the document as it was
    // before the coil was taken.
    EXPECT_EQ(window().history().undoCount(), 1);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(SymbolDrop, WithoutTheJuxtapositionOptionPinsMayMeet)
{
    OptionsCourantes.Symbole.Juxta = false;
    open(laidOutCabinet());
    carryCoil(ontoTheTerminal);
    click(coilBody + ontoTheTerminal);
    EXPECT_EQ(coil().Origine, terminalTop);
}

TEST_F(SymbolDrop, NoToTheReservedZoneQuestionKeepsTheSymbolHeldAndEscapeLeavesNoStep)
{
    open(laidOutCabinet());
    const QString before = savedText();
    carryCoil(intoTheZone);
    test::expectMessage("KM1: Ce symbole va être posé sur une zone de réserve.", Answer::No);
    click(coilBody + intoTheZone);
    EXPECT_TRUE(window().tool().isBusy());

    key(Qt::Key_Escape);
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().canUndo());
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(SymbolDrop, YesToTheQuestionPutsItOnTheZone)
{
    open(laidOutCabinet());
    carryCoil(intoTheZone);
    // The same question as in the test above, recognised here by another part of its text.
    test::expectMessage("Poursuivre", Answer::Yes);
    click(coilBody + intoTheZone);
    EXPECT_EQ(coil().Origine, coilTop + intoTheZone);
}

TEST_F(SymbolDrop, WithoutTheZoneWarningNoQuestionIsAsked)
{
    OptionsCourantes.Symbole.AvertirSurZoneR = false;
    open(laidOutCabinet());
    carryCoil(intoTheZone);
    click(coilBody + intoTheZone);
    EXPECT_EQ(coil().Origine, coilTop + intoTheZone);
}

TEST_F(SymbolDrop, CtrlKeepsTheSymbolOnItsRowAndAltOnItsColumn)
{
    open(laidOutCabinet());
    run(Cmd::Move);
    click(coilBody);
    moveTo(coilBody + TPoint{2000, 2000}, Qt::ControlModifier);
    moveTo(coilBody + TPoint{4000, 6000}, Qt::AltModifier);
    click(coilBody + TPoint{4000, 6000}, Qt::AltModifier);
    // The keys restrain each movement, not the whole carry. Ctrl keeps 2000 across from the first
    // move; Alt then keeps only the 6000 - 2000 = 4000 down of the second. Measured from the
    // start, Alt would have given (0, 6000).
    EXPECT_EQ(coil().Origine, (coilTop + TPoint{2000, 4000}));
}

TEST_F(SymbolDrop, ByItsOriginTheSymbolJumpsUnderThePointer)
{
    OptionsCourantes.Symbole.DeplacerParOrigine = true;
    open(laidOutCabinet());
    carryCoil({2000, 0});
    click(coilBody + TPoint{2000, 0});
    // The origin lands on the pointer itself. With the option off it would keep its distance from
    // the grabbed point and end at coilTop + (2000, 0).
    EXPECT_EQ(coil().Origine, (coilBody + TPoint{2000, 0}));
}

TEST_F(SymbolDrop, TheRightButtonPutsASymbolInFrontAsOneStepAndTakesNothing)
{
    open(laidOutCabinet());
    run(Cmd::Move);
    test::expectMenu("Mettre devant");
    rightClick(coilBody);
    EXPECT_FALSE(window().tool().isBusy());
    // The coil was at index 0; later entries are drawn over earlier ones, so coming to the front
    // means moving back in the list.
    EXPECT_EQ(cabinet().ListS[1].Nom(), "KM1") << "drawn last, so on top";
    EXPECT_EQ(window().history().undoCount(), 1);
}

} // namespace

} // namespace quimbel::mokran
