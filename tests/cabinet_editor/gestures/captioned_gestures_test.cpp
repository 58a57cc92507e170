/*
 * Rows of gestures for drawings that carry text, for curves and for tables: moving, modifying and
 * deleting them with the mouse. All of them start from drawnCabinet(), and the points at the top
 * say where each object is grabbed. A row joins a drag or click to a check on the resulting
 * cabinet and to the pointer and help shown on hovering, then runs through the shared
 * CabinetGestures tests. One further test reads the help of the Modify tool over each kind of
 * arrow and dimension.
 */
#include "cabinet_editor/window/cabinet_cursors.h"
#include "editing_rows.h"
#include "support/widgets/ui.h"

namespace quimbel::mokran {

namespace {

// The second corner of the function block, whose first is (2000, 18000).
constexpr TPoint blockCorner{6000, 20000};
// Where the text of the block is placed. The rows grab it 400 to the right and 200 below, on the
// letters and not at their edge.
constexpr TPoint blockText{2400, 18800};
constexpr TPoint arrowEnd{12000, 18000};
constexpr TPoint simpleEnd{6000, 22000};
/// The dimension with attachment lines runs from (8000, 24000) to (12000, 24000), its line 800
/// above: 1000 of attachment less the 200 by which they pass it.
constexpr TPoint dimensionLine{10000, 23200};
// Lies on the attachment line of the second end, 400 above the measured point and 400 below the
// dimension line, so neither of these is taken in its place.
constexpr TPoint dimensionSecondEnd{12000, 23600};
constexpr TPoint curveEnd{14000, 26000};

TArmoire drawnCabinet()
{
    TArmoire cabinet;
    TDessinDaT block(0, TDessinAvecTexte::dat_fct, {2000, 18000}, blockCorner);
    block.Text = "Alimentation";
    block.PosT = blockText;
    cabinet.ListDat.push_back(block);
    TDessinDaT arrow(0, TDessinAvecTexte::dat_flV, {8000, 18000}, arrowEnd);
    arrow.Text = "Sortie";
    arrow.PosT = {8400, 17400};
    cabinet.ListDat.push_back(arrow);
    TDessinDaT simple(0, TDessinAvecTexte::dat_flCs, {2000, 22000}, simpleEnd);
    // The caption is brought in line with the length before the text is placed. At scale 1, 4000
    // units read as "40 mm".
    simple.SynchroniserCotation(1.0);
    simple.PositionnerTexteInitial(true);
    cabinet.ListDat.push_back(simple);
    TDessinDaT attached(0, TDessinAvecTexte::dat_flCc, {8000, 24000}, {12000, 24000});
    attached.DAttache = 1000;
    attached.SynchroniserCotation(1.0);
    attached.PositionnerTexteInitial(true);
    cabinet.ListDat.push_back(attached);
    TDessinCourbe curve(0, curveEnd, {18000, 26000});
    curve.PlacerPointControle();
    cabinet.ListDcb.push_back(curve);
    TTableau table;
    table.Origine = {2000, 2000};
    table.DefinirTableau(2, 2, 4000, 2000);
    cabinet.ListTab.push_back(table);
    return cabinet;
}

/// Two columns 4000 wide and two rows 2000 high, from (2000, 2000) to (10000, 6000) at first.
Check tableIs(TPoint origin, int firstWidth, TPoint end)
{
    // Both corners are checked, which tells a move from a resize. The whole table dragged by
    // (1000, 1000) ends at (11000, 7000) with its first column still 4000 wide. Its top left
    // corner dragged to (1000, 1000) leaves the end at (10000, 6000) and widens that column to
    // 5000. The right side dragged far to the left stops at 2000 + 4000 = 6000, where the last
    // column has no width left.
    return [=](const TArmoire& cabinet) {
        const TTableau& table = cabinet.ListTab[0];
        EXPECT_EQ(table.Origine, origin);
        EXPECT_EQ(table.Colonne.LDim[0], firstWidth);
        EXPECT_EQ(table.OrigineBD(), end);
    };
}

// Compares both ends of the drawing at `index`. An empty `text` leaves the caption unchecked, for
// rows where it plays no part.
Check drawingIs(int index, TPoint a1, TPoint a2, const QString& text = {})
{
    return [=](const TArmoire& cabinet) {
        const TDessinDaT& drawing = cabinet.ListDat[index];
        EXPECT_EQ(drawing.A1, a1);
        EXPECT_EQ(drawing.A2, a2);
        if (!text.isEmpty()) {
            EXPECT_EQ(drawing.Text, text);
        }
    };
}

std::vector<CabinetGesture> captionedMoves()
{
    // The left button is the default; the row that moves a dimension together with its attachment
    // lines passes the right one.
    const auto dragged = [](std::string name, TPoint from, TPoint to, Check check, Shown shown,
                            Qt::MouseButton button = Qt::LeftButton) {
        return dragGesture(std::move(name), drawnCabinet, from, to, std::move(check), shown,
                           button);
    };
    const QString whole = "Déplacer tout   CTRL=Dép. H   ALT=Dép. V";
    const Shown end{CabinetCursor::DAT_FL_AN, {"Déplacer l'extrémité"}};
    const Shown dimensionEnd{CabinetCursor::DAT_FL_AN, {"Allonger / Raccoucir la cotation"}};
    const Shown dimension{CabinetCursor::DAT_FL,
                          {"Déplacer la cotation", "Déplacer la cotation et les lignes d'attache"}};
    const MouseHelp tableHelp{.left = "Déplacer    CTRL=Dép. H   ALT=Dép. V/Modifier",
                              .escape = "Fin"};
    // A drag moves things by the distance the pointer covers. The arrow taken at its middle goes
    // by (1000, 1000), so both ends shift alike. The end of the simple dimension goes from x =
    // 6000 to 8000, which makes 6000 units and the caption "60 mm".
    return {
        dragged("FunctionBlockCorner", blockCorner, {7000, 21000},
                drawingIs(0, {2000, 18000}, {7000, 21000}),
                {Cursor::DAT_FCT_AN, {"Déplacer l'angle", whole}}),
        dragged("FunctionBlockText", blockText + TPoint{400, 200}, blockText + TPoint{1400, 1200},
                [](const TArmoire& c) {
                    // The text moves as far as the pointer did and doesn't jump to it: from (2400,
                    // 18800) to (3400, 19800).
                    EXPECT_EQ(c.ListDat[0].PosT, (blockText + TPoint{1000, 1000}));
                },
                {Cursor::DAT_FCT_TE, {"Déplacer le texte"}}),
        dragged("ArrowEnd", arrowEnd, {13000, 19000}, drawingIs(1, {8000, 18000}, {13000, 19000}),
                end),
        dragged("WholeArrow", {10000, 18000}, {11000, 19000},
                drawingIs(1, {9000, 19000}, {13000, 19000}),
                {CabinetCursor::DAT_FL, {"Déplacer la flèche"}}),
        dragged("SimpleDimensionEnd", simpleEnd, {8000, 22000},
                drawingIs(2, {2000, 22000}, {8000, 22000}, "60 mm"), end),
        dragged(
            "DimensionLine", dimensionLine, {10000, 22200},
            [](const TArmoire& c) {
                // With the left button only the line moves. It is pulled up by 1000, from 23200 to
                // 22200, so the attachment grows from 1000 to 2000 while the measured ends stay.
                EXPECT_EQ(c.ListDat[3].DAttache, 2000);
                EXPECT_EQ(c.ListDat[3].A2, (TPoint{12000, 24000}));
            },
            dimension),
        // An end slides along the measured line only.
        dragged("DimensionEnd", dimensionSecondEnd, {13000, 22600},
                drawingIs(3, {8000, 24000}, {13000, 24000}, "50 mm"), dimensionEnd),
        dragged("WholeDimension", dimensionLine, {11000, 23200},
                drawingIs(3, {9000, 24000}, {13000, 24000}, "40 mm"), dimension, Qt::RightButton),
        dragged("CurveEnd", curveEnd, curveEnd + TPoint{0, 1000},
                [](const TArmoire& c) {
                    // Only the end that was grabbed follows the pointer, here 1000 downwards.
                    EXPECT_EQ(c.ListDcb[0].A1, (curveEnd + TPoint{0, 1000}));
                },
                {Cursor::BEZIER_EXT,
                 {.left = "Déplacer la courbe de Bezier ( Extrémité )", .escape = "Fin"}}),
        dragged("WholeTable", {4000, 3000}, {5000, 4000},
                tableIs({3000, 3000}, 4000, {11000, 7000}), {Cursor::TABLEAU, tableHelp}),
        dragged("TableCorner", {2000, 2000}, {1000, 1000},
                tableIs({1000, 1000}, 5000, {10000, 6000}), {Cursor::SizeFDiag, tableHelp}),
        dragged("TableRightSideStopsAtItsLastColumn", {10000, 3000}, {2000, 3000},
                tableIs({2000, 2000}, 4000, {6000, 6000}), {Cursor::SizeHor, tableHelp}),
    };
}

std::vector<CabinetGesture> captionedModifications()
{
    // The text is taken at the same spot as in the row that moves it.
    return {
        modifyGesture(
            "FunctionBlockText", drawnCabinet, blockText + TPoint{400, 200}, "Dlg106", "Edit1",
            "Puissance", [](const TArmoire& c) { EXPECT_EQ(c.ListDat[0].Text, "Puissance"); },
            {Cursor::DAT_FCT_TE, {"Modifier le bloc fonctionnel ", "Mettre devant/derrière"}}),
    };
}

std::vector<CabinetGesture> captionedDeletions()
{
    // The same question and the same help serve for every drawing deleted here; only the place,
    // the pointer and the check differ.
    const auto deleted = [](std::string name, TPoint at, Cursor cursor, Check check) {
        return deleteGesture(std::move(name), drawnCabinet, at, "Supprimer le dessin ?",
                             std::move(check), {cursor, {"Supprimer le dessin "}});
    };
    // The length of a part shows only for the sides of a function block.
    return {
        deleted("DimensionByItsLine", dimensionLine, CabinetCursor::DAT_FL,
                [](const TArmoire& c) {
                    // The count is asserted before index 2 is read. The last drawing left has to
                    // be the simple dimension, which shows that the one with attachment lines is
                    // gone.
                    ASSERT_EQ(c.ListDat.size(), 3);
                    EXPECT_FALSE(c.ListDat[2].IsCotationAvecLigneAttache());
                }),
        deleted("Arrow", {10000, 18000}, CabinetCursor::DAT_FL,
                [](const TArmoire& c) { EXPECT_EQ(c.ListDat.size(), 3); }),
    };
}

using ModifyByMouse = MokranTest;

// The alias above gives this test a suite name of its own without a new fixture.
TEST_F(ModifyByMouse, EachKindOfArrowAndDimensionIsNamed)
{
    open(drawnCabinet());
    run(Cmd::Modify);
    // The simple dimension is hovered at x = 2600, near its first end and away from its middle at
    // 4000. The arrow is hovered at its middle.
    const std::vector<std::pair<TPoint, QString>> named{
        {dimensionLine, "BG: Modifier la cotation ( avec ligne d'attache )"},
        {{2600, 22000}, "BG: Modifier la double flèche cotation"},
        {{10000, 18000}, "BG: Modifier la flèche simple"},
    };
    for (const auto& [at, help] : named) {
        moveTo(at);
        // The part about the right button is the same for all three, so the table holds only what
        // the left button does.
        EXPECT_EQ(statusText(), help + " | BD: Mettre devant/derrière");
    }
}

} // namespace

// Each kind of gesture is a suite of its own, so a failing row shows in its name which tool it
// belongs to.
INSTANTIATE_TEST_SUITE_P(ModifiedDrawings, CabinetGestures,
                         testing::ValuesIn(captionedModifications()), rowName);
INSTANTIATE_TEST_SUITE_P(DeletedDrawings, CabinetGestures, testing::ValuesIn(captionedDeletions()),
                         rowName);
INSTANTIATE_TEST_SUITE_P(MovedDrawings, CabinetGestures, testing::ValuesIn(captionedMoves()),
                         rowName);

} // namespace quimbel::mokran
