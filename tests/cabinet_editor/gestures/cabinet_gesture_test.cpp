/*
 * Holds the small makers of steps and the tests that every row of gestures goes through. Each test
 * opens the cabinet of the row and plays its steps in the order tool, begin, end, or breaks off
 * after begin. Whether anything changed is judged by comparing the saved text with the one taken
 * before the tool was chosen.
 */
#include "cabinet_gesture.h"

#include "core/editor/view/canvas_view.h"

namespace quimbel::mokran {

// `tool` is captured by copy, because the step is kept in a row and run later.
GestureStep command(Cmd tool)
{
    return [tool](CabinetGestures& user) { user.run(tool); };
}

GestureStep pointAt(TPoint at)
{
    return [at](CabinetGestures& user) { user.moveTo(at); };
}

GestureStep clickAt(TPoint at)
{
    return [at](CabinetGestures& user) { user.click(at); };
}

TEST_P(CabinetGestures, GivesItsResultAsOneUndoStep)
{
    open(GetParam().cabinet());
    const QString before = savedText();

    GetParam().tool(*this);
    GetParam().begin(*this);
    GetParam().end(*this);
    // A gesture that changed nothing would also pass the comparison after the undo, so the change
    // is required first.
    ASSERT_NE(savedText(), before);
    GetParam().expectResult(cabinet());
    EXPECT_TRUE(window().history().isModified());

    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
    // Nothing may be left to undo after a single undo; a gesture recorded as two steps would fail
    // here.
    EXPECT_FALSE(window().history().canUndo());
}

TEST_P(CabinetGestures, EscapeLeavesTheCabinetAsItWas)
{
    open(GetParam().cabinet());
    const QString before = savedText();

    GetParam().tool(*this);
    GetParam().begin(*this);
    key(Qt::Key_Escape);

    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().tool().isBusy());
    EXPECT_FALSE(window().history().isModified());
    EXPECT_FALSE(window().history().canUndo());
}

TEST_P(CabinetGestures, HoverNamesWhatLiesUnderThePointer)
{
    open(GetParam().cabinet());
    GetParam().tool(*this);
    moveTo(GetParam().hoverAt);

    const QCursor shown = window().view().viewport()->cursor();
    const QCursor wanted = cursorFor(GetParam().cursor);
    // Cursors drawn from a picture all share one shape, so the pictures are compared as well.
    EXPECT_EQ(shown.shape(), wanted.shape());
    EXPECT_EQ(shown.pixmap().toImage(), wanted.pixmap().toImage());
    const QString status = GetParam().status;
    EXPECT_EQ(statusText(), status.isEmpty() ? GetParam().help.text() : status);
}

} // namespace quimbel::mokran

namespace quimbel::mokran {

// Leaves the gesture by choosing the Hand tool in place of pressing Escape; the half-done work
// must vanish just the same.
TEST_P(CabinetGestures, AnotherToolInMidGestureLeavesTheCabinetAsItWas)
{
    open(GetParam().cabinet());
    const QString before = savedText();

    GetParam().tool(*this);
    GetParam().begin(*this);
    run(Cmd::Hand);

    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());
    EXPECT_FALSE(window().history().canUndo());
}

} // namespace quimbel::mokran
