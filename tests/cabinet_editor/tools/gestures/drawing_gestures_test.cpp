/*
 * Rows for the tools that add something to an empty cabinet. One helper makes rows for shapes
 * drawn between two clicks, the other for objects that hang on the pointer until one click puts
 * them down. Either way the row's begin stops before the last click, so the shared Gestures tests
 * can finish it and undo it, or press Escape and find nothing changed. Checks then read the list
 * of the cabinet that the tool fills. The hover rows state the cursor and help shown before a
 * first click.
 */
#include "gesture.h"

namespace quimbel::mokran {

namespace {

constexpr TPoint start{4000, 4000};

TArmoire blankCabinet()
{
    return {};
}

// `list` is a pointer to a member list, so one helper serves lists of different element types. The
// lambda copies its arguments because the rows are built before the tests run and outlive this
// call.
Check hasEnds(auto list, TPoint a1, TPoint a2)
{
    return [=](const TArmoire& cabinet) {
        // ASSERT_EQ leaves the lambda on failure, which keeps the reads of element 0 below from
        // touching an empty list.
        ASSERT_EQ((cabinet.*list).size(), 1);
        EXPECT_EQ((cabinet.*list)[0].A1, a1);
        EXPECT_EQ((cabinet.*list)[0].A2, a2);
    };
}

Check liesAt(auto list, TPoint position)
{
    return [=](const TArmoire& cabinet) {
        ASSERT_EQ((cabinet.*list).size(), 1);
        EXPECT_EQ((cabinet.*list)[0].Pos, position);
    };
}

void confirmDialog(const QString& name, const QString& control, const QString& text)
{
    test::expectDialog(name, [=](test::Ui& ui) { EXPECT_TRUE(ui.type(control, text).ok()); });
}

/// A first click at `start`, the pointer to `to`, and a second click there.
Gesture drawn(std::string name, Cmd tool, TPoint to, Check check, std::function<void()> answer = {})
{
    const auto begin = [=](Gestures& user) {
        user.run(tool);
        user.click(start);
        user.moveTo(to);
    };
    // The dialog is announced here and not in begin: it belongs to the second click, which the
    // Escape test never makes.
    const auto end = [=](Gestures& user) {
        if (answer)
            answer();
        user.click(to);
    };
    return {std::move(name), blankCabinet, begin, end, std::move(check)};
}

/// The dialog answered first, then a click where the ghost hangs.
Gesture placed(std::string name, Cmd tool, const std::function<void()>& prepare, Check check)
{
    // The dialog must be announced before the tool is chosen, since choosing it opens the dialog.
    // Escape is then tried with the answered object still on the pointer.
    const auto begin = [=](Gestures& user) {
        prepare();
        user.run(tool);
        user.moveTo({6000, 8000});
    };
    const auto end = [](Gestures& user) { user.click({6000, 8000}); };
    return {std::move(name), blankCabinet, begin, end, std::move(check)};
}

std::vector<Gesture> creations()
{
    constexpr auto plain = &TArmoire::ListDst;
    constexpr auto captioned = &TArmoire::ListDat;
    const auto caption = [] { confirmDialog("Dlg106", "Edit1", "Alimentation"); };
    // The circle row expects the box around the circle: clicks at (4000, 4000) and (6000, 4000)
    // give a diameter of 2000 and a centre at (5000, 4000), so the corners are (4000, 3000) and
    // (6000, 5000).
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
        drawn("ReservedZone", Cmd::ReservedZone, {2000, 2000},
              [](const TArmoire& cabinet) {
                  ASSERT_EQ(cabinet.ListZr.size(), 1);
                  const TZoneReserve& zone = cabinet.ListZr[0];
                  // The zone is drawn up and to the left, from (4000, 4000) to (2000, 2000), so
                  // its two points must be swapped to make A1 the top left.
                  EXPECT_EQ(zone.A1, (TPoint{2000, 2000})) << "put in order";
                  EXPECT_EQ(zone.A2, start);
                  EXPECT_EQ(zone.PosT, (TPoint{2100, 2000}));
                  EXPECT_EQ(zone.Text, "Zone de réserve");
              }),
        drawn("FlatReservedZone", Cmd::ReservedZone, start,
              [](const TArmoire& cabinet) {
                  ASSERT_EQ(cabinet.ListZr.size(), 1) << "a zone of no size is kept";
                  // Both clicks fall on `start`. The text then begins 200 right of the corner,
                  // where the zone 2000 wide above has it at 100.
                  EXPECT_EQ(cabinet.ListZr[0].PosT, (TPoint{4200, 4000}));
              }),
        placed(
            "Text", Cmd::Text, [] { confirmDialog("Dlg105ZV", "Edit1", "Moteur"); },
            liesAt(&TArmoire::ListT, {6000, 8000})),
        placed(
            "TextZone", Cmd::TextZone, [] { confirmDialog("Dlg131ZV", "Memo", "Moteur"); },
            liesAt(&TArmoire::ListZt, {6000, 8000})),
        placed(
            "Note", Cmd::Note, [] { confirmDialog("DlgNote", "Memo", "A revoir"); },
            liesAt(&TArmoire::ListZn, {6000, 8000})),
        placed(
            "Table", Cmd::Table,
            [] { test::expectDialog("Dlg145", [](test::Ui& ui) { ui.ok(); }); },
            [](const TArmoire& cabinet) {
                ASSERT_EQ(cabinet.ListTab.size(), 1);
                EXPECT_EQ(cabinet.ListTab[0].Origine, (TPoint{6000, 8000}));
            }),
    };
}

std::vector<Hover> drawingHovers()
{
    const QString drawing = "BG: Débuter / Terminer, ALT: Forcer à 45° | BD: Annuler | ESC: Fin";
    return {
        {"Rectangle", Cmd::Rectangle, start, Cursor::Arrow, drawing, blankCabinet},
        {"Curve", Cmd::Curve, start, Cursor::Arrow, drawing, blankCabinet},
        {"ReservedZone", Cmd::ReservedZone, start, Cursor::Arrow,
         "BG: Nouvelle zone de réserve | ESC: Fin", blankCabinet},
    };
}

} // namespace

// googletest builds each test's name from gestureName, so row names must be unique within this
// list and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(New, Gestures, testing::ValuesIn(creations()), gestureName);
INSTANTIATE_TEST_SUITE_P(Drawing, Hovers, testing::ValuesIn(drawingHovers()), hoverName);

} // namespace quimbel::mokran
