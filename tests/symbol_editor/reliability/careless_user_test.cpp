#include "core/foundation/files/text_file.h"
#include "core/model/symbol/symbol_file.h"
#include "support/editor/undo_witness.h"
#include "support/foundation/recorded_launches.h"
#include "support/foundation/test_environment.h"
#include "support/foundation/text_diff.h"
#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/careless_hand.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>

namespace quimbel::plenor {

namespace {

constexpr int leastActions = 400;
constexpr int actionsBetweenChecks = 100;
constexpr int windowCount = 2;

/// What saving the symbol would write.
QString symbolText(const TSymbole& symbol)
{
    const QString path = test::scratchPath("texte.xsy");
    writeSymbolFile(symbol, path);
    return readTextFile(path);
}

} // namespace

/// Clicks, drags and types at random in two symbol windows, saves, closes and opens them again,
/// checking every undo as it comes and both symbols every hundred actions. Each run takes a new
/// seed and prints it: QUIMBEL_SEED replays a run, QUIMBEL_ACTIONS makes it longer.
class CarelessUser : public PlenorTest {
protected:
    int below(int count) { return hand_.below(count); }

    /// On the 2 mm grid around the symbols, so that it often falls on an object.
    TPoint anyPoint() { return {8000 + 200 * below(32), 8000 + 200 * below(28)}; }

    void chooseCommand()
    {
        using enum Cmd;
        constexpr Cmd commands[] = {NewOutline,
                                    NewOutline,
                                    NewArc,
                                    NewClosedOutline,
                                    InsertCorner,
                                    NewCurve,
                                    NewPin,
                                    NewPin,
                                    NewMiniDrawing,
                                    NewText,
                                    NewCircle,
                                    SymbolOrigin,
                                    ReferenceOrigin,
                                    TableOrigin,
                                    Move,
                                    Move,
                                    Move,
                                    Delete,
                                    Delete,
                                    Modify,
                                    CopyFormat,
                                    RenumberPin,
                                    BlockCopy,
                                    BlockMove,
                                    BlockDelete,
                                    Rotate90,
                                    MirrorHorizontal,
                                    MirrorVertical,
                                    CutPart,
                                    CopyPart,
                                    PastePart,
                                    AddBackground,
                                    DeleteTexts,
                                    DeletePins,
                                    ZoomZone,
                                    PreviousView,
                                    WholeSymbol,
                                    Hand,
                                    Undo,
                                    Undo};
        QAction& action = frame().commands().action(hand_.anyOf(commands));
        if (action.isEnabled())
            action.trigger();
    }

    void witness(std::size_t slot)
    {
        TChild& watched = *windows_[slot];
        witnesses_[slot] = std::make_unique<test::UndoWitness>(watched, [&watched] {
            auto copy = std::make_shared<TSymbole>(watched.document().symbol());
            return [copy] { return symbolText(*copy); };
        });
    }

    /// Opens the windows, each on a file of its own.
    void openWindows()
    {
        for (std::size_t slot = 0; slot < windows_.size(); ++slot) {
            const TSymbole symbol = slot == 0 ? showcaseSymbol() : sampleSymbol();
            const QString name = QString("symbole%1.xsy").arg(slot);
            writeSymbolFile(symbol, test::scratchPath(name)); // Closed unsaved, it opens again.
            windows_[slot] = &open(symbol, name);
            witness(slot);
        }
    }

    std::size_t activeSlot()
    {
        return std::size_t(std::ranges::find(windows_, frame().activeChild()) - windows_.begin());
    }

    void expectReadsAs(const TSymbole& symbol, const QString& path)
    {
        TSymbole reread = readSymbolFile(path);
        reread.Divers.Fichier = symbol.Divers.Fichier; // Reading names it after its file.
        const QString expected = symbolText(symbol);
        const QString again = symbolText(reread);
        EXPECT_TRUE(again == expected) << "read again: " << test::lineDiff(expected, again);
    }

    /// Saves the active window as its menu does; the file then reads as the symbol.
    void save()
    {
        QAction& save = frame().commands().action(Cmd::Save);
        if (!save.isEnabled())
            return;
        save.trigger();
        ++saves_;
        if (window().editHistory().isModified())
            return; // Refused, or given up by the user.
        expectReadsAs(symbol(), window().fileName());
    }

    /// Closes the active window, answering its question at random, and opens its file again.
    void closeAndReopen()
    {
        const std::size_t slot = activeSlot();
        ASSERT_LT(slot, windows_.size());
        const QString path = windows_[slot]->fileName();
        const QPointer<TChild> closing = windows_[slot];
        frame().commands().action(Cmd::Close).trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (closing)
            return; // The user chose to go on with it.

        undosChecked_ += witnesses_[slot]->undosChecked();
        witnesses_[slot].reset();
        windows_[slot] = nullptr;
        ++reopened_;
        ASSERT_TRUE(frame().files().open(path)) << path.toStdString();
        windows_[slot] = frame().activeChild();
        ASSERT_NE(windows_[slot], nullptr);
        witness(slot);
    }

    void fileAction()
    {
        if (below(3))
            return save();
        closeAndReopen();
    }

    void rightClick(TPoint point)
    {
        press(point, Qt::RightButton);
        release(point, Qt::RightButton);
    }

    void act()
    {
        constexpr Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Return};
        constexpr const char* characters[] = {"r", "R", "g", "G", "h", "H", "i", "+", "-"};
        if (below(30) == 0)
            return fileAction();
        switch (below(11)) {
        case 0:
        case 1:
            return chooseCommand();
        case 2:
            return key(hand_.anyOf(keys));
        case 3:
            return type(hand_.anyOf(characters));
        case 4:
            return rightClick(anyPoint());
        case 5:
        case 6:
            return drag(anyPoint(), anyPoint());
        case 7:
            return below(8) ? moveTo(anyPoint()) : frame().activate(*windows_[below(windowCount)]);
        default:
            return click(anyPoint());
        }
    }

    /// Undoes the active window's last step, if it has one, so that every run checks undos
    /// whatever its seed chose.
    void undoOnce()
    {
        key(Qt::Key_Escape);
        QAction& undo = frame().commands().action(Cmd::Undo);
        if (undo.isEnabled())
            undo.trigger();
    }

    /// Saving and reading again gives the same symbol.
    void expectSoundSymbols()
    {
        undoOnce();
        key(Qt::Key_Escape);
        for (const TChild* opened : windows_) {
            const QString path = test::scratchPath("copie.xsy");
            writeSymbolFile(opened->document().symbol(), path);
            expectReadsAs(opened->document().symbol(), path);
        }
    }

    test::CarelessHand hand_;
    std::array<TChild*, windowCount> windows_{};
    std::array<std::unique_ptr<test::UndoWitness>, windowCount> witnesses_;
    int undosChecked_ = 0;
    int saves_ = 0;
    int reopened_ = 0;
    RecordedLaunches launches_;
};

TEST_F(CarelessUser, NeverBreaksTheSymbol)
{
    const int actions = test::carelessActions(leastActions);
    SCOPED_TRACE("QUIMBEL_SEED=" + std::to_string(hand_.seed()));
    test::answerOtherModals([this](QWidget& modal) { hand_.answer(modal); });
    openWindows();

    for (int done = 1; done <= actions && !HasFailure(); ++done) {
        SCOPED_TRACE(done);
        act();
        if (done % actionsBetweenChecks == 0)
            expectSoundSymbols();
    }
    for (const auto& witness : witnesses_)
        undosChecked_ += witness->undosChecked();
    std::cout << undosChecked_ << " undos checked, " << saves_ << " saves, " << reopened_
              << " windows closed and opened again\n";
    EXPECT_GT(undosChecked_, 0);
}

} // namespace quimbel::plenor
