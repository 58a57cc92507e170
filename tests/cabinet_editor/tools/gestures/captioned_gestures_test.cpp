/*
 * Tables of drags, clicks and hovers on drawings that carry a caption, and on one curve, handed to
 * the shared Gestures and Hovers suites. Each row takes the function that builds the cabinet, the
 * points to use and what must come of it. The points above the builder have to agree with what it
 * draws, and the checks find a drawing by its place in ListDat, so a new drawing belongs at the
 * end of that list.
 */
#include "cabinet_editor/window/cabinet_cursors.h"
#include "gesture.h"

namespace quimbel::mokran {

namespace {

// Coordinates are in hundredths of a millimetre: a dimension from x 2000 to x 8000 reads "60 mm".
constexpr TPoint blockCorner{6000, 20000};
constexpr TPoint blockText{2400, 18800};
constexpr TPoint arrowEnd{12000, 18000};
constexpr TPoint simpleEnd{6000, 22000};
/// The dimension with attachment lines runs from (8000, 24000) to (12000, 24000), its line 800
/// above: 1000 of attachment less the 200 by which they pass it.
constexpr TPoint dimensionLine{10000, 23200};
// On the second attachment line, halfway between the dimension line at 23200 and the measured
// point at 24000, so that the pointer takes the end and not the line.
constexpr TPoint dimensionSecondEnd{12000, 23600};
constexpr TPoint curveEnd{14000, 26000};

TArmoire drawnCabinet()
{
    // The order gives the indexes used below: 0 the block, 1 the arrow, 2 the simple dimension, 3
    // the one with attachment lines.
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
    // Curves have a list of their own, so this one shifts no index of ListDat.
    cabinet.ListDcb.push_back(curve);
    return cabinet;
}

// Without a text the caption goes unchecked. The lambda captures by copy, because it runs after
// this call has returned.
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

std::vector<Gesture> captionedMoves()
{
    const auto dragged = [](std::string name, TPoint from, TPoint to, Check check,
                            Qt::MouseButton button = Qt::LeftButton) {
        return dragGesture(std::move(name), drawnCabinet, from, to, std::move(check), button);
    };
    // An end dragged moves alone, while the body takes both ends along: the arrow caught at
    // (10000, 18000) and dropped 1000 further each way goes from (8000, 18000) to (9000, 19000).
    // On the dimension line the button decides: left changes the attachment, right moves the
    // whole.
    return {
        dragged("FunctionBlockCorner", blockCorner, {7000, 21000},
                drawingIs(0, {2000, 18000}, {7000, 21000})),
        dragged("FunctionBlockText", blockText + TPoint{400, 200}, blockText + TPoint{1400, 1200},
                [](const TArmoire& c) {
                    // The text follows the pointer's shift, not its position: caught (400, 200)
                    // inside, it keeps that distance.
                    EXPECT_EQ(c.ListDat[0].PosT, (blockText + TPoint{1000, 1000}));
                }),
        dragged("ArrowEnd", arrowEnd, {13000, 19000}, drawingIs(1, {8000, 18000}, {13000, 19000})),
        dragged("WholeArrow", {10000, 18000}, {11000, 19000},
                drawingIs(1, {9000, 19000}, {13000, 19000})),
        dragged("SimpleDimensionEnd", simpleEnd, {8000, 22000},
                drawingIs(2, {2000, 22000}, {8000, 22000}, "60 mm")),
        dragged("DimensionLine", dimensionLine, {10000, 22200},
                [](const TArmoire& c) {
                    // The line went up from 23200 to 22200, and those 1000 add to the attachment
                    // of 1000.
                    EXPECT_EQ(c.ListDat[3].DAttache, 2000);
                    // The measured points stay where they were.
                    EXPECT_EQ(c.ListDat[3].A2, (TPoint{12000, 24000}));
                }),
        // An end slides along the measured line only.
        dragged("DimensionEnd", dimensionSecondEnd, {13000, 22600},
                drawingIs(3, {8000, 24000}, {13000, 24000}, "50 mm")),
        dragged("WholeDimension", dimensionLine, {11000, 23200},
                drawingIs(3, {9000, 24000}, {13000, 24000}, "40 mm"), Qt::RightButton),
    };
}

// Apart from the curve's end, the points are those where the drags above begin, so the cursor and
// hint checked here announce what those drags do.
std::vector<Hover> captionedHovers()
{
    return {
        {"FunctionBlockCorner", Cmd::Move, blockCorner, Cursor::DAT_FCT_AN,
         "BG: Déplacer l'angle | BD: Déplacer tout   CTRL=Dép. H   ALT=Dép. V", drawnCabinet},
        {"ArrowEnd", Cmd::Move, arrowEnd, CabinetCursor::DAT_FL_AN, "BG: Déplacer l'extrémité",
         drawnCabinet},
        {"ArrowBody",
         Cmd::Move,
         {10000, 18000},
         CabinetCursor::DAT_FL,
         "BG: Déplacer la flèche",
         drawnCabinet},
        {"DimensionLine", Cmd::Move, dimensionLine, CabinetCursor::DAT_FL,
         "BG: Déplacer la cotation | BD: Déplacer la cotation et les lignes d'attache",
         drawnCabinet},
        {"DimensionEnd", Cmd::Move, dimensionSecondEnd, CabinetCursor::DAT_FL_AN,
         "BG: Allonger / Raccoucir la cotation", drawnCabinet},
        {"CurveEnd", Cmd::Move, curveEnd, Cursor::BEZIER_EXT,
         "BG: Déplacer la courbe de Bezier ( Extrémité ) | ESC: Fin", drawnCabinet},
    };
}

/// A click in the modify tool, and the dialog that it opens answered.
Gesture modified(std::string name, TPoint at, const QString& dialog, const QString& control,
                 const QString& text, Check check)
{
    const auto begin = [=](Gestures& user) {
        user.run(Cmd::Modify);
        user.moveTo(at);
    };
    // The answer is prepared before the click, since the dialog opens during it.
    const auto end = [=](Gestures& user) {
        test::expectDialog(dialog, [=](test::Ui& ui) { EXPECT_TRUE(ui.type(control, text).ok()); });
        user.click(at);
    };
    return {std::move(name), drawnCabinet, begin, end, std::move(check)};
}

std::vector<Gesture> captionedModifications()
{
    return {
        modified("FunctionBlockText", blockText + TPoint{400, 200}, "Dlg106", "Edit1", "Puissance",
                 [](const TArmoire& c) { EXPECT_EQ(c.ListDat[0].Text, "Puissance"); }),
    };
}

std::vector<Hover> modifyHovers()
{
    // Each hint of this table ends with the same offer for the right button.
    const QString order = " | BD: Mettre devant/derrière";
    return {
        {"Dimension", Cmd::Modify, dimensionLine, CabinetCursor::DAT_FL,
         "BG: Modifier la cotation ( avec ligne d'attache )" + order, drawnCabinet},
        {"SimpleDimension",
         Cmd::Modify,
         {2600, 22000},
         CabinetCursor::DAT_FL,
         "BG: Modifier la double flèche cotation" + order,
         drawnCabinet},
        {"Arrow",
         Cmd::Modify,
         {10000, 18000},
         CabinetCursor::DAT_FL,
         "BG: Modifier la flèche simple" + order,
         drawnCabinet},
        {"FunctionBlockText", Cmd::Modify, blockText + TPoint{400, 200}, Cursor::DAT_FCT_TE,
         "BG: Modifier le bloc fonctionnel " + order, drawnCabinet},
    };
}

} // namespace

// The prefixes must differ within a suite. They also keep apart rows of the same name, such as
// FunctionBlockText, which is both moved and modified.
INSTANTIATE_TEST_SUITE_P(ModifiedDrawings, Gestures, testing::ValuesIn(captionedModifications()),
                         gestureName);
INSTANTIATE_TEST_SUITE_P(ModifyingDrawings, Hovers, testing::ValuesIn(modifyHovers()), hoverName);
INSTANTIATE_TEST_SUITE_P(MovedDrawings, Gestures, testing::ValuesIn(captionedMoves()), gestureName);
INSTANTIATE_TEST_SUITE_P(MovingDrawings, Hovers, testing::ValuesIn(captionedHovers()), hoverName);

} // namespace quimbel::mokran
