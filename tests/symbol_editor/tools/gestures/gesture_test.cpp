/*
 * Runs each gesture row through two tests: once to its end, then undone, and once cut short by
 * Escape. Both compare the symbol's file text with the text read before the gesture, so a trace
 * left anywhere in the file counts. dragGesture builds the rows that drag with the move tool.
 */
#include "gesture.h"

namespace quimbel::plenor {

Gesture dragGesture(std::string name, std::function<TSymbole()> symbol, TPoint from, TPoint to,
                    std::function<void(const TSymbole&)> expectResult, Qt::KeyboardModifiers keys)
{
    // The captures are copies because both lambdas run long after this function's parameters are
    // gone.
    const auto begin = [=](Gestures& user) {
        user.run(Cmd::Move);
        user.press(from);
        user.moveTo(to, keys);
    };
    const auto end = [=](Gestures& user) { user.release(to, Qt::LeftButton, keys); };
    return {std::move(name), std::move(symbol), begin, end, std::move(expectResult)};
}

TEST_P(Gestures, GivesItsResultAsOneUndoStep)
{
    open(GetParam().symbol());
    const QString before = fileText();

    GetParam().begin(*this);
    GetParam().end(*this);
    ASSERT_NE(fileText(), before);
    GetParam().expectResult(symbol());
    EXPECT_TRUE(window().history().isModified());

    run(Cmd::Undo);
    EXPECT_EQ(fileText(), before);
    EXPECT_FALSE(window().history().canUndo());
}

TEST_P(Gestures, EscapeLeavesTheSymbolAsItWas)
{
    open(GetParam().symbol());
    const QString before = fileText();

    GetParam().begin(*this);
    key(Qt::Key_Escape);

    EXPECT_EQ(fileText(), before);
    EXPECT_FALSE(window().tool().isBusy());
    EXPECT_FALSE(window().history().isModified());
    EXPECT_FALSE(window().history().canUndo());
}

} // namespace quimbel::plenor
