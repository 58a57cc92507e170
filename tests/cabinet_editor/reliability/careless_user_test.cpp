#include "cabinet_editor/tools/placing/cabinet_placing.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/symbol/list/symbol_links.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/editor/undo_witness.h"
#include "support/foundation/recorded_launches.h"
#include "support/foundation/text_diff.h"
#include "support/model/every_kind_cabinet.h"
#include "support/model/sample_symbols.h"
#include "support/widgets/careless_hand.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>

namespace quimbel::mokran {

namespace {

constexpr int leastActions = 400;
constexpr int actionsBetweenChecks = 100;
constexpr int windowCount = 2;

/// Neither changing folio, the views nor the clock of the time spent editing take a step; an
/// undo goes back to the folio of the change and keeps the clock.
test::UndoWitness::KeptState undoState(const TChild& window)
{
    auto copy = std::make_shared<TArmoire>(window.document());
    copy->setActiveFolio(0);
    copy->Compteur = {};
    return [copy] { return MokranTest::savedText(*copy); };
}

} // namespace

/// Clicks, drags and types at random in two cabinet windows, saves, closes and opens them again,
/// checking every undo as it comes and both documents every hundred actions. Each run takes a
/// new seed and prints it: QUIMBEL_SEED replays a run, QUIMBEL_ACTIONS makes it longer.
class CarelessUser : public MokranTest {
protected:
    int below(int count) { return hand_.below(count); }

    /// On the 4 mm grid of an A4 folio, so that it often falls on an object.
    TPoint anyPoint() { return {2000 + 400 * below(64), 2000 + 400 * below(44)}; }

    void chooseCommand()
    {
        using enum Cmd;
        constexpr Cmd commands[] = {Rail,         Rail,           Duct,         Duct,
                                    ReservedZone, Move,           Move,         Move,
                                    Delete,       Delete,         Modify,       CopyFormat,
                                    CopyBlock,    MoveBlock,      DeleteBlock,  CopyPart,
                                    CutPart,      PastePart,      Text,         TextZone,
                                    Note,         Line,           Rectangle,    RoundedRectangle,
                                    Circle,       Curve,          Arrow,        FunctionBlock,
                                    Dimension,    Table,          Inquire,      Hand,
                                    ZoomZone,     WholeFolio,     PreviousView, NewFolio,
                                    InsertFolio,  DuplicateFolio, DeleteFolios, SortFolios,
                                    Origin,       Escape,         Undo,         Undo};
        QAction& action = frame().commands().action(hand_.anyOf(commands));
        if (action.isEnabled())
            action.trigger();
    }

    void witness(std::size_t slot)
    {
        TChild& watched = *windows_[slot];
        witnesses_[slot] =
            std::make_unique<test::UndoWitness>(watched, [&watched] { return undoState(watched); });
    }

    /// Opens the windows, each on a file of its own.
    void openWindows()
    {
        for (std::size_t slot = 0; slot < windows_.size(); ++slot) {
            TArmoire cabinet = slot == 0 ? everyKindCabinet() : largeCabinet(2);
            cabinet.FileName = test::scratchPath(QString("armoire%1.mkvu").arg(slot));
            writeCabinet(cabinet, cabinet.FileName); // Closed unsaved, it opens from there.
            windows_[slot] = &open(std::move(cabinet));
            witness(slot);
        }
    }

    std::size_t activeSlot()
    {
        return std::size_t(std::ranges::find(windows_, frame().activeChild()) - windows_.begin());
    }

    void expectReadsAs(const TArmoire& document, const QString& path)
    {
        TArmoire reread = readCabinet(path);
        reread.FileName = document.FileName;
        const QString expected = savedText(document);
        const QString saved = savedText(reread);
        EXPECT_TRUE(saved == expected) << "read again: " << test::lineDiff(expected, saved);
    }

    /// Saves the active window as its menu does; the file then reads as the document.
    void save()
    {
        QAction& save = frame().commands().action(Cmd::Save);
        if (!save.isEnabled())
            return;
        save.trigger();
        ++saves_;
        if (window().editHistory().isModified())
            return; // Refused, or given up by the user.
        expectReadsAs(window().document(), window().document().FileName);
    }

    /// Closes the active window, answering its question at random, and opens its file again.
    void closeAndReopen()
    {
        const std::size_t slot = activeSlot();
        ASSERT_LT(slot, windows_.size());
        const QString path = windows_[slot]->document().FileName;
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

    void placeDevice()
    {
        const TPoint pin = anyPoint();
        placePreparedSymbol(window(), sampleDevice("Q", pin, pin + TPoint(samplePinSpan, 0)));
    }

    void act()
    {
        constexpr Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_PageDown, Qt::Key_PageUp,
                                    Qt::Key_Delete};
        constexpr const char* characters[] = {"m", "r", "x", "s", "h", "/", "+", "-"};
        if (below(30) == 0)
            return fileAction();
        switch (below(12)) {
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
            return below(4) ? moveTo(anyPoint()) : placeDevice();
        case 8:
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

    /// The links of every symbol hold, and saving and reading again gives the same document.
    void expectSoundDocuments()
    {
        undoOnce();
        key(Qt::Key_Escape);
        for (const TChild* opened : windows_) {
            const TArmoire& document = opened->document();
            for (const TSymbole& symbol : document.ListS)
                ASSERT_TRUE(RefC_Valide(document.ListS, symbol, true))
                    << symbol.Nom().toStdString();
            const QString path = test::scratchPath("copie.mkvu");
            writeCabinet(document, path);
            expectReadsAs(document, path);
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

TEST_F(CarelessUser, NeverBreaksTheCabinet)
{
    const int actions = test::carelessActions(leastActions);
    SCOPED_TRACE("QUIMBEL_SEED=" + std::to_string(hand_.seed()));
    test::answerOtherModals([this](QWidget& modal) { hand_.answer(modal); });
    openWindows();

    for (int done = 1; done <= actions && !HasFailure(); ++done) {
        SCOPED_TRACE(done);
        act();
        if (done % actionsBetweenChecks == 0)
            expectSoundDocuments();
    }
    for (const auto& witness : witnesses_)
        undosChecked_ += witness->undosChecked();
    std::cout << undosChecked_ << " undos checked, " << saves_ << " saves, " << reopened_
              << " windows closed and opened again\n";
    EXPECT_GT(undosChecked_, 0);
}

} // namespace quimbel::mokran
