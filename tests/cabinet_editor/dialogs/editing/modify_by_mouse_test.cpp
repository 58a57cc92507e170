/*
 * Changes objects of an open cabinet with the mouse and checks that one undo restores the saved
 * text exactly. The first test walks a table of double clicks, each paired with the dialog that
 * must open and the edit to make in it; the second reaches the symbol dialog through the
 * right-click menu. Dialogs, menus and messages are announced before the gesture that brings them
 * up.
 */
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/every_kind_cabinet.h"

namespace quimbel::mokran {
namespace {

using test::expectDialog;
using test::Ui;

// One row of the table: the point to double-click, the dialog that must answer and the edit that
// also closes it. The label only serves to name the row in a failure.
struct Click {
    const char* what;
    TPoint point;
    const char* form;
    std::function<void(Ui&)> change;
};

using ModifyByMouse = MokranTest;

TEST_F(ModifyByMouse, EachObjectDoubleClickedAndChangedInItsDialogComesBackWithOneUndo)
{
    TArmoire sample = everyKindCabinet();
    // The duct comes before a text zone lying on it; this one lies beside it.
    sample.ListZt[0].Pos = {22000, 17000};
    open(std::move(sample));
    const std::vector<Click> clicks{
        {"mounted symbol",
         {6000, 5000},
         "Dlg109",
         [](Ui& ui) {
             ui.type("E1", "Q1");
             // The other Q1 is on the door, the second folio.
             const QStringList others = ui.items("LB0");
             // A heading line and one line for the other Q1 make 2. It is an ASSERT because the
             // next line reads others[1].
             ASSERT_EQ(others.size(), 2);
             EXPECT_THAT(others[1].toStdString(), testing::HasSubstr("02"));
             // The sample coil has no value; going on with it is the user's choice.
             test::expectMessage("Ce champ est vide", Answer::Yes);
             ui.press("E1", Qt::Key_Return);
         }},
        {"text",
         {2200, 1400},
         "Dlg105ZV",
         [](Ui& ui) { ui.type("Edit1", "Armoire secondaire").press("Edit1", Qt::Key_Return); }},
        {"text zone",
         {22200, 17200},
         "Dlg131ZV",
         [](Ui& ui) { ui.choose("CBAlign", 1).press("CBAlign", Qt::Key_Return); }},
        {"reserved zone",
         {17000, 12000},
         "Dlg117",
         [](Ui& ui) { ui.type("Edit1", "Réserve").press("Edit1", Qt::Key_Return); }},
        {"duct",
         {14000, 2400},
         "Dlg103",
         [](Ui& ui) { ui.type("SNL", "150").press("SNL", Qt::Key_Return); }},
        {"line style of a drawing",
         {1000, 10000},
         "Dlg108ZV",
         [](Ui& ui) { ui.type("SN1", "1,5").press("SN1", Qt::Key_Return); }},
        {"rail",
         {20000, 7000},
         "Dlg113",
         [](Ui& ui) { ui.click("RBV").press("SNH", Qt::Key_Return); }},
    };
    OptionsCourantes.Souris.DCModifier = true;
    for (const Click& object : clicks) {
        SCOPED_TRACE(object.what);
        const QString before = savedText();
        // Read again for each row, so that the check counts this row's own step, whatever earlier
        // rows left in the history.
        const int steps = window().history().undoCount();
        // Must precede the double click: the checks right after it rely on the dialog having been
        // answered already.
        expectDialog(object.form, object.change);
        doubleClick(object.point);
        EXPECT_NE(savedText(), before);
        EXPECT_EQ(window().history().undoCount(), steps + 1);
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(savedText(), before);
        // Back to the plain pointer, or the next double click's first press would modify.
        key(Qt::Key_Escape);
    }
}

TEST_F(ModifyByMouse, TheSymbolPopUpOpensTheSymbolDialog)
{
    open(everyKindCabinet());
    const QString before = savedText();
    run(Cmd::Modify);
    // The menu entry and the dialog are lined up in the order they appear; the one right click
    // below sets off both.
    test::expectMenu("Modifier le symbole...");
    expectDialog("Dlg109", [](Ui& ui) {
        test::expectMessage("Ce champ est vide", Answer::Yes);
        ui.type("E3", "changé").press("E3", Qt::Key_Return);
    });
    rightClick({6000, 5000});
    EXPECT_EQ(cabinet().ListS[0].Champ[3].Text, "changé");
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

} // namespace
} // namespace quimbel::mokran
