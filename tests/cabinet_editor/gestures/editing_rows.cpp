/*
 * Builders turn a few values into complete CabinetGesture rows for the move, delete and modify
 * tools. Nothing is clicked here: each builder packs lambdas that the suite runs later, which is
 * why they capture by copy. Where a question or dialog is due, its answer is queued in the end
 * step, right before the click that raises it.
 */
#include "editing_rows.h"

#include "support/widgets/ui.h"

namespace quimbel::mokran {

CabinetGesture dragGesture(std::string name, std::function<TArmoire()> cabinet, TPoint from,
                           TPoint to, Check expectResult, Shown shown, Qt::MouseButton button)
{
    const auto begin = [=](CabinetGestures& user) {
        user.press(from, button);
        user.moveTo(to);
    };
    const auto end = [=](CabinetGestures& user) { user.release(to, button); };
    return {std::move(name),
            std::move(cabinet),
            command(Cmd::Move),
            begin,
            end,
            std::move(expectResult),
            from,
            shown.cursor,
            shown.help};
}

CabinetGesture deleteGesture(std::string name, std::function<TArmoire()> cabinet, TPoint at,
                             const QString& question, Check expectResult, Shown shown,
                             Qt::MouseButton button)
{
    const auto tool = [](CabinetGestures& user) {
        // Must be on before the click, or no question would come to meet the expected message.
        OptionsCourantes.ConfirmerDelete = true;
        user.run(Cmd::Delete);
    };
    const auto end = [=](CabinetGestures& user) {
        test::expectMessage(question, Answer::Yes);
        // A press and a release stand in for a click because the button is a parameter.
        user.press(at, button);
        user.release(at, button);
    };
    return {
        std::move(name), std::move(cabinet), tool, pointAt(at), end, std::move(expectResult), at,
        shown.cursor,    shown.help};
}

CabinetGesture modifyGesture(std::string name, std::function<TArmoire()> cabinet, TPoint at,
                             const QString& dialog, const QString& control, const QString& text,
                             Check expectResult, Shown shown)
{
    // The check sees the cabinet only after the typed text was accepted with OK.
    const auto end = [=](CabinetGestures& user) {
        test::expectDialog(dialog, [=](test::Ui& ui) { EXPECT_TRUE(ui.type(control, text).ok()); });
        user.click(at);
    };
    return {std::move(name),
            std::move(cabinet),
            command(Cmd::Modify),
            pointAt(at),
            end,
            std::move(expectResult),
            at,
            shown.cursor,
            shown.help};
}

} // namespace quimbel::mokran
