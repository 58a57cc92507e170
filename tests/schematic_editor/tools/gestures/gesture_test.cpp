/*
 * Holds every Gesture row to the same contract through three parameterised tests: completed, it
 * gives its result and is gone after one undo; broken off by Escape or by another tool, it leaves
 * no trace. The document is compared as saved text before and after. Two factories build the rows
 * for dragging and deleting that several tools share.
 */
#include "gesture.h"

namespace quimbel::zarvel {

Gesture dragGesture(std::string name, std::function<TSchema()> schematic, TPoint from, TPoint to,
                    std::function<void(const TSchema&)> expectResult, Qt::MouseButton button,
                    Qt::KeyboardModifiers keys)
{
    const auto begin = [=](Gestures& user) {
        user.run(Cmd::Move);
        // The button goes down before the move and comes up only in end, so begin leaves the drag
        // open.
        user.press(from, button);
        user.moveTo(to, keys);
    };
    const auto end = [=](Gestures& user) { user.release(to, button, keys); };
    return {std::move(name), std::move(schematic), begin, end, std::move(expectResult)};
}

Gesture deleteGesture(std::string name, std::function<TSchema()> schematic, TPoint at,
                      const QString& question, std::function<void(const TSchema&)> expectResult)
{
    const auto begin = [=](Gestures& user) {
        user.run(Cmd::Delete);
        user.moveTo(at);
    };
    const auto end = [=](Gestures& user) {
        test::expectMessage(question, Answer::Yes);
        user.click(at);
    };
    return {std::move(name), std::move(schematic), begin, end, std::move(expectResult)};
}

TEST_P(Gestures, GivesItsResultAsOneUndoStep)
{
    open(GetParam().schematic());
    const QString before = savedText();
    const int folioInView = window().activeFolio();

    GetParam().begin(*this);
    GetParam().end(*this);
    // Stops here if nothing changed, since the undo checks below would then prove little.
    ASSERT_NE(savedText(), before);
    GetParam().expectResult(schema());
    EXPECT_TRUE(window().history().isModified());

    run(Cmd::Undo);
    // Undo shows the folio that it changes; the folio in view is saved but is no edit.
    window().ChangerFolio(folioInView);
    EXPECT_EQ(savedText(), before);
    // One undo must have emptied the history; a gesture recorded as two steps fails here.
    EXPECT_FALSE(window().history().canUndo());
}

TEST_P(Gestures, EscapeLeavesTheDocumentAsItWas)
{
    open(GetParam().schematic());
    const QString before = savedText();

    GetParam().begin(*this);
    key(Qt::Key_Escape);

    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().tool().isBusy());
    EXPECT_FALSE(window().history().isModified());
    EXPECT_FALSE(window().history().canUndo());
}

} // namespace quimbel::zarvel

namespace quimbel::zarvel {

TEST_P(Gestures, AnotherToolInMidGestureLeavesTheDocumentAsItWas)
{
    open(GetParam().schematic());
    const QString before = savedText();

    GetParam().begin(*this);
    // Choosing a tool has to drop the open gesture just as Escape does.
    run(Cmd::Hand);

    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());
    EXPECT_FALSE(window().history().canUndo());
}

} // namespace quimbel::zarvel
