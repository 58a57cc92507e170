/*
 * Runs the symbol editor's block commands on open symbols: copy, cut, paste, save, place and
 * delimit. Running one of the rectangle commands only arms a tool, and the drag that follows gives
 * the rectangle and does the work. Messages and file choosers are announced just before the step
 * that raises them. After a second open(), window() and symbol() speak of the symbol opened last,
 * which is how a part is followed from one symbol to the next.
 */
#include "support/foundation/test_environment.h"
#include "support/symbol_editor/plenor_test.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace quimbel::plenor {

using PartClipboardUse = PlenorTest;

TEST_F(PartClipboardUse, APartCopiedInOneWindowIsPastedThreeTimesInAnotherAndUndoneOneByOne)
{
    open();
    window().ChangerAccro(0);
    EXPECT_FALSE(frame().commands().action(Cmd::PastePart).isEnabled());
    run(Cmd::CopyPart);
    test::expectMessage("Cette partie est copiée");
    drag({9000, 9000}, {11000, 11200}); // Both pins and the outline.
    EXPECT_TRUE(frame().commands().action(Cmd::PastePart).isEnabled());
    // Copying only reads the symbol, so it must leave no step to undo.
    EXPECT_EQ(window().history().undoCount(), 0);
    const QMimeData& data = *QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(data.hasFormat("image/svg+xml"));
    const QImage picture = qvariant_cast<QImage>(data.imageData());
    // 8 mm between the pins and the 2 mm line of the lower one, a tenth of a millimetre a pixel.
    EXPECT_EQ(picture.size(), QSize(1, 100));

    open(TSymbole(), "autre.xsy");
    const TSymbole empty = symbol();
    // The command is run once and the tool stays armed, so each click below pastes again.
    run(Cmd::PastePart);
    for (const int x : {20000, 24000, 28000}) {
        moveTo({x, 20000});
        click({x, 20000});
    }
    // Three pastes of two pins each.
    EXPECT_EQ(symbol().LBr.size(), 6u);
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Coller une partie");
    // Each click was a step of its own, so three undos are needed to get back to the empty symbol.
    for (int step = 0; step < 3; ++step)
        run(Cmd::Undo);
    EXPECT_EQ(symbol().LBr.size(), 0u);
    EXPECT_EQ(symbol(), empty);
}

TEST_F(PartClipboardUse, CuttingTakesThePartOutAsOneStep)
{
    open();
    window().ChangerAccro(0);
    run(Cmd::CutPart);
    // The second pin lies 8 mm lower, at y = 10800, so a rectangle ending at 10400 leaves it out.
    drag({9000, 9000}, {11000, 10400}); // The first pin only.
    EXPECT_EQ(symbol().LBr.size(), 1u);
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Couper une partie");
    run(Cmd::Undo);
    EXPECT_EQ(symbol().LBr.size(), 2u);
}

TEST_F(PartClipboardUse, EscapeAndUndoLeaveACopyOrDelimitRectangleBeingDragged)
{
    open();
    window().ChangerAccro(0);
    {
        // Puts one step in the history. Without it the Undo run during the drag would have nothing
        // to take back, and the count of 1 below would prove nothing.
        SymbolEdit edit(window(), QStringLiteral("Déplacer"));
        edit.change(symbol()).Origine = {0, 0};
        edit.commit();
    }
    const TSymbole edited = symbol();
    for (const Cmd command : {Cmd::CopyPart, Cmd::DelimitSymbol}) {
        run(command);
        // Read once the command has armed its tool, so that the comparison shows the tool
        // surviving Escape and Undo.
        const TMode mode = window().tool().mode();
        press({9000, 9000});
        moveTo({11000, 11200});
        key(Qt::Key_Escape);
        run(Cmd::Undo);
        EXPECT_EQ(window().tool().mode(), mode);
        EXPECT_TRUE(window().tool().isBusy());
        EXPECT_EQ(window().history().undoCount(), 1);
        EXPECT_EQ(symbol(), edited);

        run(Cmd::Hand); // Choosing another tool always leaves it.
        EXPECT_EQ(window().tool().mode(), TMode::mMain);
    }
    run(Cmd::CopyPart);
    key(Qt::Key_Escape); // Before the drag it ends like any other.
    EXPECT_EQ(window().tool().mode(), TMode::mNul);
    // With no rectangle under way Undo works again and takes back the edit made at the start.
    run(Cmd::Undo);
    EXPECT_EQ(window().history().undoCount(), 0);
}

TEST_F(PartClipboardUse, AnEmptyRectangleSaysSo)
{
    open();
    run(Cmd::CopyPart);
    drag({40000, 40000}, {41000, 41000});
    EXPECT_EQ(statusText(), "Ce bloc est vide");
    // A copy that found nothing must not enable pasting.
    EXPECT_FALSE(frame().commands().action(Cmd::PastePart).isEnabled());
}

} // namespace quimbel::plenor

namespace quimbel::plenor {

TEST_F(PartClipboardUse, ABlockSavedFromOneSymbolIsPlacedInAnother)
{
    open();
    window().ChangerAccro(0);
    const QString path = test::scratchPath("broches.pnbl");
    run(Cmd::BlockSave);
    // The name is asked for once the rectangle is drawn, so the chooser is announced between the
    // command and the drag.
    test::expectChooser(path);
    drag({9000, 9000}, {11000, 11200});
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(window().history().undoCount(), 0);

    open(TSymbole(), "vide.xsy");
    // Opening asks for the file at once, so here the chooser is announced before the command.
    test::expectChooser(path);
    run(Cmd::BlockOpen);
    moveTo({20000, 20000});
    click({20000, 20000});
    EXPECT_EQ(symbol().LBr.size(), 2u);
    EXPECT_EQ(symbol().LCo.size(), 1u);
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Copier un bloc");
}

TEST_F(PartClipboardUse, ARectangleBecomesASymbolOfItsOwnInANewWindow)
{
    open();
    window().ChangerAccro(0);
    const QString path = test::scratchPath("delimite.xsy");
    run(Cmd::DelimitSymbol);
    test::expectChooser(path);
    drag({9000, 9000}, {11000, 10400}); // The first pin only.
    // The window it came from stays open beside the new one, which is now the one window()
    // returns.
    ASSERT_EQ(frame().windows().size(), 2);
    EXPECT_EQ(window().fileName(), path);
    EXPECT_EQ(symbol().LBr.size(), 1u);
}

} // namespace quimbel::plenor
