#include "support/foundation/time_budget.h"
#include "support/model/large_schematic.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeView>

namespace quimbel::zarvel {

using test::expectDialog;
using test::Ui;

/// Five hundred folios of forty symbols each.
class LargeDocument : public ZarvelTest {
protected:
    static constexpr int folioCount = 500;
    /// Far above what a user calls at once, far below what work on every pair of symbols takes.
    static constexpr qint64 atOnce = test::budgetMs(3000);

    /// Milliseconds from the gesture to the dialog on the screen.
    qint64 timeToOpen(
        const QString& dialog, const std::function<void()>& gesture,
        const std::function<void(Ui&)>& look = [](Ui&) {})
    {
        QElapsedTimer clock;
        qint64 shown = 0;
        expectDialog(dialog, [&](Ui& ui) {
            shown = clock.elapsed();
            look(ui);
            ui.gallery("large_" + dialog.toLower()).cancel();
        });
        clock.start();
        gesture();
        return shown;
    }
};

TEST_F(LargeDocument, ListsOfTwentyThousandSymbolsOpenAtOnce)
{
    open(largeSchematic(folioCount, false));
    ASSERT_EQ(schema().ListS.size(), folioCount * 40u);
    for (const auto& [command, dialog] :
         {std::pair{Cmd::RenumberSymbols, "Dlg113"}, {Cmd::SearchObject, "Dlg121"}})
        EXPECT_LT(timeToOpen(dialog, [&] { run(command); }), atOnce) << dialog;

    // The preview of a renumbering runs it on a copy of the whole document.
    expectDialog("Dlg113", [&](Ui& ui) {
        QElapsedTimer clock;
        expectDialog("Dlg173", [&](Ui& preview) {
            EXPECT_LT(clock.elapsed(), atOnce);
            preview.cancel();
        });
        clock.start();
        ui.click("SpeedButton1").cancel();
    });
    run(Cmd::RenumberSymbols);

    // It starts on the visible folio; the user asks for them all.
    const auto openSymbols = [](Ui& ui) {
        EXPECT_EQ(ui.get<QTreeView>("TV").model()->index(4, 0).data().toString(), "SYMBOLE: 40");
        QElapsedTimer clock;
        expectDialog("Dlg115ZV", [&](Ui& folios) {
            folios.click("BitBtn4").ok();
            clock.start();
        });
        ui.click("SB3");
        auto& tree = ui.get<QTreeView>("TV");
        const QModelIndex symbols = tree.model()->index(4, 0);
        tree.expand(symbols);
        QApplication::processEvents();
        EXPECT_LT(clock.elapsed(), atOnce);
        EXPECT_EQ(tree.model()->rowCount(symbols), folioCount * 40);
    };
    EXPECT_LT(timeToOpen(
                  "Dlg107", [&] { run(Cmd::ObjectList); }, openSymbols),
              atOnce);

    // Its page of links lists every other symbol of the document.
    window().selectTool(TMode::mModifier);
    const auto everyOther = [](Ui& ui) { EXPECT_EQ(ui.text("LabNb"), "[19999 symboles]"); };
    EXPECT_LT(timeToOpen(
                  "Dlg109", [&] { click(schema().ListS[0].LBr[0].Pos); }, everyOther),
              atOnce);
}

} // namespace quimbel::zarvel
