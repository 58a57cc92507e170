/*
 * Rows for the tools that create objects start from an empty cabinet and run through the
 * CabinetGestures suite. They come in two shapes: drawn objects take two clicks and may ask for a
 * caption at the second, while placed objects ask in a dialog first and then take one click.
 * Checks are made from a pointer to the cabinet list that should have received the object. A
 * separate test follows two tools in one window to look at undo captions and tool modes.
 */
#include "cabinet_editor/window/cabinet_modes.h"
#include "editing_rows.h"
#include "support/widgets/ui.h"

namespace quimbel::mokran {

namespace {

constexpr TPoint start{4000, 4000};
constexpr TPoint placeAt{6000, 8000};

TArmoire blankCabinet()
{
    return {};
}

// `list` is a pointer to a member of TArmoire, so one check serves lists of different element
// types as long as the elements have A1 and A2. The captures are copies because the check runs
// long after this function has returned.
Check hasEnds(auto list, TPoint a1, TPoint a2)
{
    return [=](const TArmoire& cabinet) {
        ASSERT_EQ((cabinet.*list).size(), 1);
        EXPECT_EQ((cabinet.*list)[0].A1, a1);
        EXPECT_EQ((cabinet.*list)[0].A2, a2);
    };
}

Check liesAt(auto list, TPoint position)
{
    return [=](const TArmoire& cabinet) {
        // Stops the check before element 0 is read when nothing was created, and also rejects a
        // duplicate.
        ASSERT_EQ((cabinet.*list).size(), 1);
        EXPECT_EQ((cabinet.*list)[0].Pos, position);
    };
}

// Only queues the answer; the dialog appears later, so this must be called before the step that
// opens it.
void confirmDialog(const QString& name, const QString& control, const QString& text)
{
    test::expectDialog(name, [=](test::Ui& ui) { EXPECT_TRUE(ui.type(control, text).ok()); });
}

const MouseHelp drawingHelp{"Débuter / Terminer, ALT: Forcer à 45°", "Annuler", "Fin"};
// Names the fields to leave out the right button, for which the zone tool has no help.
const MouseHelp zoneHelp{.left = "Nouvelle zone de réserve", .escape = "Fin"};

/// A first click at `start`, the pointer to `to`, and a second click there.
CabinetGesture drawn(std::string name, Cmd tool, TPoint to, Check check,
                     std::function<void()> answer = {}, MouseHelp help = drawingHelp)
{
    const auto begin = [=](CabinetGestures& user) {
        user.click(start);
        user.moveTo(to);
    };
    // The caption dialog comes with the second click, so its answer is queued just before. Rows
    // without a dialog pass an empty function, and calling that would throw, hence the test.
    const auto end = [=](CabinetGestures& user) {
        if (answer)
            answer();
        user.click(to);
    };
    return {std::move(name),  blankCabinet, command(tool), begin, end,
            std::move(check), start,        Cursor::Arrow, help};
}

/// The dialog answered first, then a click where the ghost hangs.
CabinetGesture placed(std::string name, Cmd tool, const std::function<void()>& prepare, Check check,
                      MouseHelp help = {})
{
    // Running the tool opens the dialog at once, so `prepare` has to come first. The object then
    // follows the pointer until the click at `placeAt`.
    const auto choose = [=](CabinetGestures& user) {
        prepare();
        user.run(tool);
    };
    return {std::move(name),  blankCabinet,     choose,
            pointAt(placeAt), clickAt(placeAt), std::move(check),
            placeAt,          Cursor::Arrow,    help};
}

// In the circle row the clicks at {4000, 4000} and {6000, 4000} span a diameter of 2000. The
// centre is {5000, 4000} and the radius 1000, so the stored ends are the corners of the enclosing
// square, {4000, 3000} and {6000, 5000}, not the clicked points.
std::vector<CabinetGesture> creations()
{
    // Rectangles, lines and circles share one list, while function blocks and arrows go to the
    // list of captioned drawings; hence only the latter two need a dialog answer.
    constexpr auto plain = &TArmoire::ListDst;
    constexpr auto captioned = &TArmoire::ListDat;
    const auto caption = [] { confirmDialog("Dlg106", "Edit1", "Alimentation"); };
    return {
        drawn("Rectangle", Cmd::Rectangle, {8000, 6000}, hasEnds(plain, start, {8000, 6000})),
        drawn("RoundedRectangle", Cmd::RoundedRectangle, {8000, 6000},
              hasEnds(plain, start, {8000, 6000})),
        drawn("Line", Cmd::Line, {8000, 4000}, hasEnds(plain, start, {8000, 4000})),
        // Dragged level, the first point lies on the circle and the pointer across from it.
        drawn("Circle", Cmd::Circle, {6000, 4000}, hasEnds(plain, {4000, 3000}, {6000, 5000})),
        drawn("FunctionBlock", Cmd::FunctionBlock, {8000, 6000},
              hasEnds(captioned, start, {8000, 6000}), caption),
        drawn("Arrow", Cmd::Arrow, {8000, 4000}, hasEnds(captioned, start, {8000, 4000}), caption),
        drawn("Curve", Cmd::Curve, {8000, 4000}, hasEnds(&TArmoire::ListDcb, start, {8000, 4000})),
        drawn(
            "ReservedZone", Cmd::ReservedZone, {2000, 2000},
            [](const TArmoire& cabinet) {
                ASSERT_EQ(cabinet.ListZr.size(), 1);
                const TZoneReserve& zone = cabinet.ListZr[0];
                // The second click, {2000, 2000}, is above and left of `start`, so the ends are
                // swapped on creation: A1 receives the later point.
                EXPECT_EQ(zone.A1, (TPoint{2000, 2000})) << "put in order";
                EXPECT_EQ(zone.A2, start);
                // The default text begins 100 to the right of A1, on the same level.
                EXPECT_EQ(zone.PosT, (TPoint{2100, 2000}));
                EXPECT_EQ(zone.Text, "Zone de réserve");
            },
            {}, zoneHelp),
        drawn(
            "FlatReservedZone", Cmd::ReservedZone, start,
            [](const TArmoire& cabinet) {
                // Both clicks fall on `start`, so the two ends coincide. Its text is expected 200
                // to the right, not 100 as above.
                ASSERT_EQ(cabinet.ListZr.size(), 1) << "a zone of no size is kept";
                EXPECT_EQ(cabinet.ListZr[0].PosT, (TPoint{4200, 4000}));
            },
            {}, zoneHelp),
        placed("Text", Cmd::Text, [] { confirmDialog("Dlg105ZV", "Edit1", "Moteur"); },
               liesAt(&TArmoire::ListT, placeAt), {"Placer", "Tourner de 45°", "Fin"}),
        placed("TextZone", Cmd::TextZone, [] { confirmDialog("Dlg131ZV", "Memo", "Moteur"); },
               liesAt(&TArmoire::ListZt, placeAt), {"Placer", "Fin", "Fin"}),
        placed(
            "Note", Cmd::Note, [] { confirmDialog("DlgNote", "Memo", "A revoir"); },
            liesAt(&TArmoire::ListZn, placeAt)),
        placed(
            "Table", Cmd::Table,
            [] { test::expectDialog("Dlg145", [](test::Ui& ui) { ui.ok(); }); },
            [](const TArmoire& cabinet) {
                ASSERT_EQ(cabinet.ListTab.size(), 1);
                EXPECT_EQ(cabinet.ListTab[0].Origine, placeAt);
            }),
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(New, CabinetGestures, testing::ValuesIn(creations()), rowName);

} // namespace quimbel::mokran

namespace quimbel::mokran {

using DrawingTools = MokranTest;

TEST_F(DrawingTools, EachNewDrawingIsAnUndoStepOfItsOwnName)
{
    open();
    // Queued once, for the arrow's caption; the reserved zone drawn afterwards opens no dialog.
    test::expectDialog("Dlg106",
                       [](test::Ui& ui) { EXPECT_TRUE(ui.type("Edit1", "Sortie").ok()); });
    run(Cmd::Arrow);
    // Read before the first click, so it shows that choosing the command alone switches the mode.
    EXPECT_EQ(window().tool().mode(), CabinetMode::mNewDat_Fle) << "its button shows down";
    click({4000, 4000});
    moveTo({8000, 4000});
    click({8000, 4000});
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Nouvelle flèche");

    run(Cmd::ReservedZone);
    click({4000, 8000});
    moveTo({8000, 10000});
    click({8000, 10000});
    // The caption names the latest step, so the zone's has replaced the arrow's.
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Nouvelle zone de réserve");
    EXPECT_EQ(window().tool().mode(), CabinetMode::mZoneReserveNew) << "it goes on with another";
}

} // namespace quimbel::mokran
