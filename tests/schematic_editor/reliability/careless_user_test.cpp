#include "core/model/schematic/file/schematic_file.h"
#include "core/model/symbol/list/symbol_links.h"
#include "schematic_editor/tools/placing/symbol_tool.h"
#include "support/foundation/recorded_launches.h"
#include "support/model/large_schematic.h"
#include "support/model/sample_symbols.h"
#include "support/schematic_editor/zarvel_test.h"
#include "undo_witness.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>

#include <random>

namespace quimbel::zarvel {

/// Clicks, drags and types at random in two windows, checking every undo as it comes and both
/// documents every hundred actions. QUIMBEL_ACTIONS and QUIMBEL_SEED give a longer run, or another.
class CarelessUser : public ZarvelTest {
protected:
    int below(int count) { return int(random_() % count); }
    template <typename T, std::size_t Count>
    T anyOf(const T (&choices)[Count])
    {
        return choices[below(Count)];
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

    void act()
    {
        constexpr Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_PageDown, Qt::Key_PageUp};
        constexpr const char* characters[] = {"m", "j", "J", "r", "x", "b", "s", "h", "/"};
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

    /// Picks any item of a menu, and any button of a dialog's foot.
    void answer(QWidget& modal)
    {
        if (auto* menu = qobject_cast<QMenu*>(&modal); menu && !menu->actions().isEmpty()) {
            menu->setActiveAction(menu->actions()[below(int(menu->actions().size()))]);
            QTest::keyClick(menu, Qt::Key_Return);
        } else if (const auto* foot = modal.findChild<QDialogButtonBox*>();
                   foot && !qobject_cast<QFileDialog*>(&modal)) {
            foot->buttons()[below(2) ? 0 : below(int(foot->buttons().size()))]->click();
        }
    }

    /// The links of every symbol hold, and saving and reading again gives the same document.
    void expectSoundDocuments()
    {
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
            ASSERT_TRUE(schematicText(reread) == schematicText(document));
        }
    }

    std::mt19937 random_{unsigned(qEnvironmentVariableIntValue("QUIMBEL_SEED"))};
    std::array<TChild*, 2> windows_{};
    std::vector<std::unique_ptr<UndoWitness>> witnesses_;
    RecordedLaunches launches_;
};

TEST_F(CarelessUser, NeverBreaksTheDocument)
{
    constexpr int actionsBetweenChecks = 100;
    const int actions = std::max(qEnvironmentVariableIntValue("QUIMBEL_ACTIONS"), 600);
    test::answerOtherModals([this](QWidget& modal) { answer(modal); });
    for (TChild*& opened : windows_) {
        opened = &open(largeSchematic(3));
        witnesses_.push_back(std::make_unique<UndoWitness>(*opened));
    }

    for (int done = 1; done <= actions && !HasFailure(); ++done) {
        SCOPED_TRACE(done);
        act();
        if (done % actionsBetweenChecks == 0)
            expectSoundDocuments();
    }
    int undos = 0;
    for (const auto& witness : witnesses_)
        undos += witness->undosChecked();
    EXPECT_GT(undos, 0);
}

} // namespace quimbel::zarvel
