/*
 * Places pins and renumbers them, then reads the numbers back in the order the symbol stores its
 * pins. Pin placing starts with a question about the model, answered either by a callback or, when
 * the button's command is run, by the real dialog. Each accepted click then adds a pin and
 * advances the number for the next one. Renumbering instead rewrites existing pins from a start
 * value, and a whole run of clicks forms a single undo step.
 */
#include "core/editor/tools/editing/editing_tools.h"
#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/ui.h"
#include "symbol_editor/commands/symbol_modes.h"
#include "symbol_editor/tools/pins/pin_tool.h"
#include "symbol_editor/tools/pins/renumber_tool.h"

namespace quimbel::plenor {

namespace {

/// The dialog's OK, with the number it proposes kept or replaced.
AskPin okWith(std::optional<QString> number = {})
{
    return [number](SymbolHost&, const TBroche& model) {
        PinWideChanges changes{.model = model};
        if (number)
            changes.model.Num = *number;
        return std::optional(changes);
    };
}

} // namespace

// Starts the pin tool without a dialog and records in proposed the number that the dialog would
// have shown. The renumbering tests build on it for numbers().
class PinToolUse : public PlenorTest {
protected:
    QString proposed;

    void startPins(std::optional<QString> number = {})
    {
        // number is copied into the callback, so it doesn't refer to a parameter that has gone;
        // proposed is reached through the fixture, which lives as long as the test.
        Btn_Broche(window(), window().pinRepeat(),
                   [&, number](SymbolHost& host, const TBroche& model) {
                       proposed = model.Num;
                       return okWith(number)(host, model);
                   });
    }

    QStringList numbers()
    {
        QStringList shown;
        for (const TBroche& pin : symbol().LBr)
            shown << pin.Num;
        return shown;
    }
};

TEST_F(PinToolUse, ThreeClicksFromOneGiveOneTwoThreeAndTheNextUseProposesFour)
{
    open({});
    startPins("1");
    for (const TPoint at : {TPoint{10000, 10000}, TPoint{10800, 10000}, TPoint{11600, 10000}})
        click(at);
    EXPECT_EQ(numbers(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(window().history().undoCount(), 3);

    // No number is given this time, so the proposal comes from what the window remembers of the
    // last use: after 3 it is 4.
    startPins();
    EXPECT_EQ(proposed, "4");
}

TEST_F(PinToolUse, ThePinButtonOpensItsDialogAndProposesTheNextNumber)
{
    open({});
    test::expectDialog("Dlg01", [](test::Ui& ui) {
        ui.type("Edit2", "1");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::NewPin);
    for (const TPoint at : {TPoint{10000, 10000}, TPoint{10800, 10000}, TPoint{11600, 10000}})
        click(at);
    EXPECT_EQ(numbers(), QStringList({"1", "2", "3"}));

    // Escape leaves the pin tool first. Otherwise the mode checked at the end could be the one
    // left over from the first use, whatever the cancelled dialog did.
    key(Qt::Key_Escape);
    test::expectDialog("Dlg01", [](test::Ui& ui) {
        EXPECT_EQ(ui.text("Edit2"), "4");
        ui.cancel();
    });
    run(Cmd::NewPin);
    EXPECT_NE(window().tool().mode(), mBrocheNew);
}

TEST_F(PinToolUse, ANumberWithoutDigitsRepeats)
{
    open({});
    startPins("GND");
    click({10000, 10000});
    click({10800, 10000});
    EXPECT_EQ(numbers(), QStringList({"GND", "GND"}));
}

TEST_F(PinToolUse, AnyOtherClickTurnsTheGhostInsteadOfPlacing)
{
    open({});
    startPins("1");
    const TSens before = window().extension<PinTemplate>().B1.Sens;
    // A click with Shift counts as another click: it turns the side held in the template and adds
    // no pin.
    click({10000, 10000}, Qt::ShiftModifier);
    EXPECT_TRUE(symbol().LBr.empty());
    EXPECT_NE(window().extension<PinTemplate>().B1.Sens, before);
}

TEST_F(PinToolUse, APinTooCloseToAnotherConnectionIsRefused)
{
    open();
    window().ChangerAccro(0); // The finest step of the list.
    startPins("9");
    // The step is read after it has been changed, because the distance of the accepted click below
    // is derived from it.
    const double snap = window().viewport().Accro();
    test::expectMessage("Il y a déjà une broche ici !", Answer::Ok);
    click({10000, 10000});
    EXPECT_EQ(symbol().LBr.size(), 2u);
    // The click on the first pin was refused and left the count at 2. Two steps to the side is far
    // enough, so the third pin is accepted.
    click({10000 + int(snap) * 2, 10000});
    EXPECT_EQ(symbol().LBr.size(), 3u);
}

TEST_F(PinToolUse, ACancelledDialogStartsNoTool)
{
    open({});
    // An empty optional is how the callback reports a cancelled dialog.
    Btn_Broche(window(), window().pinRepeat(),
               [](SymbolHost&, const TBroche&) { return std::optional<PinWideChanges>(); });
    EXPECT_NE(window().tool().mode(), mBrocheNew);
}

class RenumberToolUse : public PinToolUse {
protected:
    void renumberFrom(int start)
    {
        window().setTool(std::make_unique<RenumberTool>(window(), window().detection(), start));
    }
};

TEST_F(RenumberToolUse, FromFiveLeftClicksCountUpAndARightClickCountsDown)
{
    TSymbole symbol;
    // Five pins stand 800 apart, from x 10000 to 13200, all numbered 0 so that a skipped one would
    // show.
    for (int x = 0; x < 5; ++x) {
        TBroche pin;
        pin.Pos = {10000 + 800 * x, 10000};
        pin.Num = "0";
        symbol.LBr.push_back(pin);
    }
    open(symbol);
    const QString before = fileText();
    renumberFrom(5);
    click({10000, 10000});
    click({10800, 10000});
    click({11600, 10000});
    press({12400, 10000}, Qt::RightButton);
    release({12400, 10000}, Qt::RightButton);
    click({13200, 10000});
    // The left clicks give 5, 6 and 7. The right click still gives the next number, 8, but turns
    // the count round, so the last left click gives 7.
    EXPECT_EQ(numbers(), QStringList({"5", "6", "7", "8", "7"}));
    EXPECT_EQ(window().history().undoCount(), 1);

    run(Cmd::Undo);
    EXPECT_EQ(fileText(), before);
}

TEST_F(RenumberToolUse, TheButtonAsksWhereTheNumbersStart)
{
    open();
    test::expectDialog("Dlg06", [](test::Ui& ui) {
        ui.type("SN1", "5");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::RenumberPin);
    // The second pin is clicked first and gets 5, then the first gets 6. numbers() follows the
    // stored order, not the click order, hence 6 before 5.
    click({10000, 10800});
    click({10000, 10000});
    EXPECT_EQ(numbers(), QStringList({"6", "5"}));
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(RenumberToolUse, ARightClickWhereNoPinIsStartsAgain)
{
    open();
    renumberFrom(5);
    click({10000, 10000});
    // A right click on empty space puts the count back to its start value, so the next pin gets 5
    // again instead of 6. Duplicate numbers are accepted.
    press({20000, 20000}, Qt::RightButton);
    release({20000, 20000}, Qt::RightButton);
    EXPECT_EQ(statusText(), "il n'y a pas de broche ici");
    click({10000, 10800});
    EXPECT_EQ(numbers(), QStringList({"5", "5"}));
}

} // namespace quimbel::plenor
