/*
 * Runs the rows that the other gesture files supply, and builds the two kinds of row they share,
 * drags and deletions. A gesture is tested twice from a fresh cabinet: once to its end, where it
 * must make exactly one undo step, and once broken off by Escape after begin. Saved text serves as
 * the measure of whether the cabinet changed.
 */
#include "gesture.h"

#include "core/editor/view/canvas_view.h"

namespace quimbel::mokran {

Gesture dragGesture(std::string name, std::function<TArmoire()> cabinet, TPoint from, TPoint to,
                    Check expectResult, Qt::MouseButton button)
{
    const auto begin = [=](Gestures& user) {
        user.run(Cmd::Move);
        user.press(from, button);
        user.moveTo(to);
    };
    const auto end = [=](Gestures& user) { user.release(to, button); };
    return {std::move(name), std::move(cabinet), begin, end, std::move(expectResult)};
}

Gesture deleteGesture(std::string name, std::function<TArmoire()> cabinet, TPoint at,
                      const QString& question, Check expectResult, Qt::MouseButton button)
{
    const auto begin = [=](Gestures& user) {
        // The option is global, so the row sets it itself instead of relying on what an earlier
        // test left.
        OptionsCourantes.ConfirmerDelete = true;
        user.run(Cmd::Delete);
        user.moveTo(at);
    };
    const auto end = [=](Gestures& user) {
        // Announced in end, because the Escape test stops before the press and would never see the
        // question.
        test::expectMessage(question, Answer::Yes);
        user.press(at, button);
        user.release(at, button);
    };
    return {std::move(name), std::move(cabinet), begin, end, std::move(expectResult)};
}

TEST_P(Gestures, GivesItsResultAsOneUndoStep)
{
    open(GetParam().cabinet());
    const QString before = savedText();

    GetParam().begin(*this);
    GetParam().end(*this);
    // Stops here if the gesture did nothing, before the row's check reads the cabinet.
    ASSERT_NE(savedText(), before);
    GetParam().expectResult(cabinet());
    EXPECT_TRUE(window().history().isModified());
    EXPECT_EQ(window().history().undoCount(), 1);

    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
    // With nothing left to undo, the single Undo took back the whole gesture.
    EXPECT_FALSE(window().history().canUndo());
}

TEST_P(Gestures, EscapeLeavesTheCabinetAsItWas)
{
    open(GetParam().cabinet());
    const QString before = savedText();

    GetParam().begin(*this);
    key(Qt::Key_Escape);

    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().tool().isBusy());
    EXPECT_FALSE(window().history().isModified());
    EXPECT_FALSE(window().history().canUndo());
}

TEST_P(Hovers, AToolNamesWhatLiesUnderThePointer)
{
    open(GetParam().cabinet());
    run(GetParam().tool);
    moveTo(GetParam().at);

    const QCursor shown = window().view().viewport()->cursor();
    const QCursor wanted = cursorFor(GetParam().cursor);
    EXPECT_EQ(shown.shape(), wanted.shape());
    // Cursors made from a pixmap all share one shape, so the images are compared too.
    EXPECT_EQ(shown.pixmap().toImage(), wanted.pixmap().toImage());
    EXPECT_EQ(statusText(), GetParam().help);
}

} // namespace quimbel::mokran
