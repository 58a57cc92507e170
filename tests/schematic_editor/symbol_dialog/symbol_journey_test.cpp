/*
 * Follows one symbol through the whole editor: it is defined in Dlg179, placed by a click, turned
 * by 45 degrees from the context menu, found in the object list and turned back by an undo. Each
 * step works on the result of the one before, so their order cannot change.
 */
#include "schematic_editor/dialogs/symbol/definition/define_symbol_dialog.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QTreeView>

#include <cmath>
#include <numbers>

namespace quimbel::zarvel {

using SymbolJourney = ZarvelTest;

namespace {

// Returns the first top-level title with the prefix, or an empty string if there is none, which
// then fails the caller's comparison.
QString symbolBranch(test::Ui& list)
{
    const QAbstractItemModel& model = *list.get<QTreeView>("TV").model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString title = model.index(row, 0).data().toString();
        if (title.startsWith("SYMBOLE:"))
            return title;
    }
    return {};
}

} // namespace

TEST_F(SymbolJourney, ADefinedSymbolIsPlacedTurnedListedAndTheTurnUndone)
{
    open(Sketch(1));
    test::expectDialog("Dlg179", [](test::Ui& ui) {
        ui.click("BitBtn1").click("RBDr").type("EditNum", "2").click("BitBtn1");
        EXPECT_EQ(ui.window<TDlg179>().symbol().LBr.size(), 2u);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::DefineSymbol);
    test::answerOtherModals([](QWidget&) {});
    click({8000, 8000});
    ASSERT_EQ(schema().ListS.size(), 1);
    const QString placed = savedText();
    // Copied before the turn, as the list in the schematic is about to change.
    const TListBro pinsBefore = schema().ListS[0].LBr;

    run(Cmd::Modify);
    test::expectMenu("Tourner le symbole...");
    test::expectDialog("Dlg19", [](test::Ui& ui) {
        test::expectMessage("rotation de 45 °", Answer::Yes);
        ui.type("SN1", "45").ok();
    });
    rightClick(schema().ListS[0].Centre());
    const TSymbole& turned = schema().ListS[0];
    ASSERT_EQ(turned.LBr.size(), 2u);
    // Each pin keeps its distance from the origin and turns by 45 degrees, give or take the
    // whole degree in which directions are taken.
    const TPoint origin = turned.Origine;
    const auto polar = [origin](TPoint pin) {
        const double dx = pin.X - origin.X;
        const double dy = pin.Y - origin.Y;
        return std::pair{std::hypot(dx, dy), std::atan2(dy, dx) * 180 / std::numbers::pi};
    };
    for (std::size_t i = 0; i < pinsBefore.size(); ++i) {
        const auto [radius, direction] = polar(pinsBefore[i].Pos);
        // A pin on the origin has no direction to compare.
        if (radius == 0)
            continue;
        const auto [turnedRadius, turnedDirection] = polar(turned.LBr[i].Pos);
        EXPECT_NEAR(turnedRadius, radius, 1);
        // The remainder brings the difference into -180 to 180: a pin going from 170 to -145 gives
        // -315, which becomes 45.
        EXPECT_NEAR(std::remainder(turnedDirection - direction, 360), 45, 1.5);
    }

    test::expectDialog("Dlg107", [](test::Ui& list) {
        EXPECT_EQ(symbolBranch(list), "SYMBOLE: 1");
        list.cancel();
    });
    run(Cmd::ObjectList);

    run(Cmd::Undo);
    // The turn must be one undo step, restoring the placed state without removing the symbol.
    EXPECT_EQ(savedText(), placed);
    EXPECT_EQ(schema().ListS[0].LBr, pinsBefore);
}

} // namespace quimbel::zarvel
