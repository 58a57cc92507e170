#include "core/model/schematic/file/schematic_file.h"
#include "core/model/symbol/list/symbol_links.h"
#include "schematic_editor/tools/placing/symbol_placing.h"
#include "support/editor/undo_witness.h"
#include "support/foundation/recorded_launches.h"
#include "support/foundation/text_diff.h"
#include "support/model/large_schematic.h"
#include "support/model/sample_symbols.h"
#include "support/schematic_editor/zarvel_test.h"
#include "support/widgets/careless_hand.h"

#include <QAction>
#include <QPointer>

#include <iostream>
#include <memory>

namespace quimbel::zarvel {

/// Clicks, drags and types at random in two windows, saves, closes and opens them again, checking
/// every undo as it comes and both documents every hundred actions. Each run takes a new seed and
/// prints it: QUIMBEL_SEED replays a run, QUIMBEL_ACTIONS makes it longer.
class CarelessUser : public ZarvelTest {
protected:
    int below(int count) { return hand_.below(count); }
    template <typename T, std::size_t Count>
    T anyOf(const T (&choices)[Count])
    {
        return hand_.anyOf(choices);
    }

    /// Neither changing folio nor the clock of the time spent editing takes a step; an undo goes
    /// back to the folio of the change and keeps the clock.
    static test::UndoWitness::KeptState undoState(const TChild& window)
    {
        auto copy = std::make_shared<TSchema>(window.document());
        copy->Dive0.FActif = 0;
        copy->Compteur = {};
        return [copy] { return savedText(*copy); };
    }

    void witness(std::size_t slot)
    {
        TChild& watched = *windows_[slot];
        witnesses_[slot] =
            std::make_unique<test::UndoWitness>(watched, [&watched] { return undoState(watched); });
    }

    /// On the 4 mm grid, so that it often falls on an object.
    TPoint anyPoint() { return {2000 + 400 * below(30), 2000 + 400 * below(42)}; }

    void chooseCommand()
    {
        using enum Cmd;
        constexpr Cmd commands[] = {Wire,
                                    Wires,
                                    Junction,
                                    WireNumber,
                                    FolioReference,
                                    Cable,
                                    CableEntry,
                                    Move,
                                    Move,
                                    Move,
                                    Delete,
                                    Delete,
                                    Modify,
                                    Modify,
                                    CopyFormat,
                                    SplitWire,
                                    CopyBlock,
                                    MoveBlock,
                                    DeleteBlock,
                                    CopyPart,
                                    CutPart,
                                    PastePart,
                                    Text,
                                    TextZone,
                                    Note,
                                    Line,
                                    Rectangle,
                                    Circle,
                                    Curve,
                                    FunctionBlock,
                                    VoltageArrow,
                                    CurrentArrow,
                                    Table,
                                    Inquire,
                                    Hand,
                                    ZoomZone,
                                    WholeFolio,
                                    DuplicateFolio,
                                    DeleteFolios,
                                    SortFolios,
                                    RenumberSymbols,
                                    AutomaticCrossReferences,
                                    Undo,
                                    Undo};
        frame().commands().action(anyOf(commands)).trigger();
    }

    /// Opens the two windows, each on a file of its own.
    void openWindows()
    {
        for (std::size_t slot = 0; slot < windows_.size(); ++slot) {
            TSchema schematic = largeSchematic(3);
            schematic.FileName = test::scratchPath(QString("plan%1.kvs").arg(slot));
            writeSchematic(schematic, schematic.FileName); // Closed unsaved, it opens from there.
            windows_[slot] = &open(std::move(schematic));
            witness(slot);
        }
    }

    std::size_t activeSlot()
    {
        return std::size_t(std::ranges::find(windows_, frame().activeChild()) - windows_.begin());
    }

    /// Saves the active window as its menu does; the file then reads as the document.
    void save()
    {
        QAction& save = frame().commands().action(Cmd::Save);
        if (!save.isEnabled())
            return;
        save.trigger();
        ++saves_;
        const TSchema& document = window().document();
        if (window().editHistory().isModified())
            return; // Refused, or given up by the user.
        TSchema reread = readSchematic(document.FileName);
        reread.FileName = document.FileName;
        const QString expected = schematicText(document);
        const QString saved = schematicText(reread);
        EXPECT_TRUE(saved == expected) << "the saved file: " << test::lineDiff(expected, saved);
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

    void act()
    {
        constexpr Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_PageDown, Qt::Key_PageUp};
        constexpr const char* characters[] = {"m", "j", "J", "r", "x", "b", "s", "h", "/"};
        if (below(30) == 0)
            return fileAction();
        switch (below(12)) {
        case 0:
        case 1:
            return chooseCommand();
        case 2:
            return key(anyOf(keys));
        case 3:
            return type(anyOf(characters));
        case 4:
            return rightClick(anyPoint());
        case 5:
        case 6:
            return drag(anyPoint(), anyPoint());
        case 7:
            return below(4) ? moveTo(anyPoint()) : PlacerNewSymbole(window(), sampleCoil("K"));
        case 8:
            return below(8) ? moveTo(anyPoint()) : frame().activate(*windows_[below(2)]);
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
        for (TChild* opened : windows_) {
            const TSchema& document = opened->document();
            for (const TSymbole& symbol : document.ListS)
                ASSERT_TRUE(RefC_Valide(document.ListS, symbol, true))
                    << symbol.Nom().toStdString();

            const QString path = test::scratchPath("copie.kvs");
            writeSchematic(document, path);
            TSchema reread = readSchematic(path);
            reread.FileName = document.FileName;
            const QString expected = schematicText(document);
            const QString again = schematicText(reread);
            ASSERT_TRUE(again == expected) << "read again: " << test::lineDiff(expected, again);
        }
    }

    test::CarelessHand hand_;
    std::array<TChild*, 2> windows_{};
    std::array<std::unique_ptr<test::UndoWitness>, 2> witnesses_;
    int undosChecked_ = 0;
    int saves_ = 0;
    int reopened_ = 0;
    RecordedLaunches launches_;
};

TEST_F(CarelessUser, NeverBreaksTheDocument)
{
    constexpr int actionsBetweenChecks = 100;
    const int actions = test::carelessActions(600);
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

} // namespace quimbel::zarvel
