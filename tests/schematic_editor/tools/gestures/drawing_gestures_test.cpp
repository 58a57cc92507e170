/*
 * Builds the rows that put drawn objects through the Gestures tests: creating them, dragging them,
 * changing them in a dialog and deleting them. Each row carries a starting sheet, a begin step
 * that can still be taken back, an end step that completes the edit, and a check on the resulting
 * schematic. Small factories supply the steps that a kind of gesture shares, and the finished
 * lists go to the parameterised suite. Dialog answers, clipboard contents and picture files are
 * set up inside the steps, ahead of the action that needs them, not while the lists are built.
 */
#include "gesture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quimbel::zarvel {

namespace {

using Check = std::function<void(const TSchema&)>;

// Default sheet of drawn() and the fixed one of placed(), so a new object is entry 0 of its list
// there.
TSchema emptySheet()
{
    return Sketch();
}

/// One object of each kind, well apart.
TSchema drawnSheet()
{
    // The points picked in the move, modify and delete rows are tied to these coordinates: the
    // zone at {4000, 6000} is grabbed at {4400, 6600}, for example. Shifting an object means
    // shifting its rows too.
    TZoneTexte zone;
    zone.Pos = {4000, 6000};
    zone.Line = QStringList{"Première ligne", "Seconde ligne"};
    TZoneNote note;
    note.Pos = {4000, 10000};
    // At 2000 by 2000 the image reaches from {4000, 14000} to {6000, 16000}, the corner that
    // ImageCornerPastTheOtherSide takes hold of.
    TLogoQH image(2000, 2000, "absent.png", 0);
    image.Pos = {4000, 14000};
    TDessinCourbe curve(0, {20000, 14000}, {24000, 14000});
    curve.PlacerPointControle();
    TDessinDaT arrow(0, TDessinAvecTexte::dat_flV, {20000, 8000}, {24000, 8000});
    arrow.Text = "Tension";
    arrow.PosT = {21000, 9000};

    Sketch sketch;
    sketch.text("Armoire", {4000, 4000}).add(zone).add(note).add(image).add(curve).add(arrow);
    // The checks count on the order in which ListDst fills: the rectangle is entry 0, the line
    // entry 1 and the circle entry 2.
    sketch.rectangle({10000, 4000}, {14000, 6000}).line({10000, 8000}, {14000, 8000});
    sketch.add(TDessinDsT(0, TDessinSansTexte::dst_cerc, {10000, 10000}, {14000, 14000}));
    // Title block objects go into lists of the folio itself, so they shift no index in ListT or
    // ListDst.
    sketch->folio(0).LCartoucheTex.push_back(TTexte(0, {20000, 4000}, "Client", "", alignLeft, {}));
    sketch->folio(0).LCartoucheDst.push_back(
        TDessinDsT(0, TDessinSansTexte::dst_lign, {10000, 18000}, {14000, 18000}));
    return sketch;
}

// `list` is a pointer to a member of TSchema, so one helper serves ListDst, ListDat and ListDcb.
// The ends are compared one by one, which makes their order part of the expectation: a rectangle
// pulled left from {4000, 4000} must still have its smaller coordinates in A1.
Check hasEnds(auto list, int index, TPoint a1, TPoint a2)
{
    return [=](const TSchema& schema) {
        EXPECT_EQ((schema.*list)[index].A1, a1);
        EXPECT_EQ((schema.*list)[index].A2, a2);
    };
}

// Looks at entry 0 alone, so it suits lists that hold a single object.
Check liesAt(auto list, TPoint position)
{
    return [=](const TSchema& schema) { EXPECT_EQ((schema.*list)[0].Pos, position); };
}

Check counts(auto list, int count)
{
    return [=](const TSchema& schema) { EXPECT_EQ((schema.*list).size(), count); };
}

// Call this before the action that opens the dialog. The strings are captured by copy because the
// answer is given after this function has returned.
void confirmDialog(const QString& name, const QString& control, const QString& text)
{
    test::expectDialog(name, [=](test::Ui& ui) { EXPECT_TRUE(ui.type(control, text).ok()); });
}

/// A line on a folio without wires warns that it is no wire.
TSchema wiredSheet()
{
    return Sketch().wire({20000, 20000}, {24000, 20000});
}

// The first click, at {4000, 4000}, fixes one point and the second, at `to`, completes the
// drawing. begin stops between the two, where the object is still in the making and can be dropped
// without a trace.
Gesture drawn(std::string name, Cmd tool, TPoint to, Check check,
              std::function<TSchema()> sheet = emptySheet)
{
    const auto begin = [=](Gestures& user) {
        user.run(tool);
        user.click({4000, 4000});
        user.moveTo(to);
    };
    const auto end = [=](Gestures& user) {
        // These two tools ask for a text, so their answer has to be registered before the closing
        // click.
        if (tool == Cmd::FunctionBlock || tool == Cmd::CurrentArrow)
            confirmDialog("Dlg106", "Edit1", "I1");
        user.click(to);
    };
    return {std::move(name), std::move(sheet), begin, end, std::move(check)};
}

QString samplePicture()
{
    QImage picture(60, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = test::scratchPath("gesture.png");
    picture.save(path);
    return path;
}

// prepare runs ahead of the command, so that the dialog answer or the clipboard is ready when the
// tool starts. The lambda captures a copy of the std::function behind the reference, which keeps
// the row valid after the caller's temporary is gone.
Gesture placed(std::string name, Cmd tool, const std::function<void()>& prepare, Check check)
{
    const auto begin = [=](Gestures& user) {
        prepare();
        user.run(tool);
        user.moveTo({6000, 8000});
    };
    return {std::move(name), emptySheet, begin,
            [](Gestures& user) {
                user.click({6000, 8000});
            },
            std::move(check)};
}

std::vector<Gesture> creations()
{
    constexpr auto plain = &TSchema::ListDst;
    // Returns a step instead of filling the clipboard at once, so each row sets its own text just
    // before pasting. Keeping the bare pointer is fine for string literals, which live as long as
    // the program. A single line, even with a closing line break, is expected in ListT, two lines
    // in ListZt.
    const auto copied = [](const char* text) {
        return [text] { QGuiApplication::clipboard()->setText(text); };
    };
    // The circle rows cover two ways of reading a drag from {4000, 4000}. A nearly straight one
    // gives the diameter: up to {4200, 2000} is 2000 high, so the box is {3000, 2000} to {5000,
    // 4000}, centred on x 4000. A slanting one gives a corner: to {2000, 5600} is 2000 by 1600,
    // and the larger side makes a square of 2000. CurrentArrow is expected to be 200 long although
    // the pointer goes 5000 away.
    return {
        drawn("Rectangle", Cmd::Rectangle, {2000, 6000},
              hasEnds(plain, 0, {2000, 4000}, {4000, 6000})),
        drawn("Line", Cmd::Line, {8000, 4000}, hasEnds(plain, 0, {4000, 4000}, {8000, 4000}),
              wiredSheet),
        drawn("RoundedRectangle", Cmd::RoundedRectangle, {8000, 6000},
              hasEnds(plain, 0, {4000, 4000}, {8000, 6000})),
        drawn("CircleAcross", Cmd::Circle, {6000, 4000},
              hasEnds(plain, 0, {4000, 3000}, {6000, 5000})),
        drawn("CircleUp", Cmd::Circle, {4200, 2000}, hasEnds(plain, 0, {3000, 2000}, {5000, 4000})),
        drawn("CircleByCorners", Cmd::Circle, {2000, 5600},
              hasEnds(plain, 0, {2000, 4000}, {4000, 6000})),
        drawn("Curve", Cmd::Curve, {8000, 4000},
              hasEnds(&TSchema::ListDcb, 0, {4000, 4000}, {8000, 4000})),
        drawn("FunctionBlock", Cmd::FunctionBlock, {2000, 2000},
              hasEnds(&TSchema::ListDat, 0, {2000, 2000}, {4000, 4000})),
        drawn("CurrentArrow", Cmd::CurrentArrow, {9000, 4000},
              hasEnds(&TSchema::ListDat, 0, {4000, 4000}, {4200, 4000})),
        placed(
            "Text", Cmd::Text, [] { confirmDialog("Dlg105ZV", "Edit1", "Moteur"); },
            liesAt(&TSchema::ListT, {6000, 8000})),
        placed(
            "TextZone", Cmd::TextZone, [] { confirmDialog("Dlg131ZV", "Memo", "Moteur"); },
            liesAt(&TSchema::ListZt, {6000, 8000})),
        placed(
            "Note", Cmd::Note, [] { confirmDialog("DlgNote", "Memo", "A revoir"); },
            liesAt(&TSchema::ListZn, {6000, 8000})),
        placed(
            "Image", Cmd::Image, [] { confirmDialog("Dlg132", "Edit1", samplePicture()); },
            counts(&TSchema::ListLo, 1)),
        placed(
            "PastedImage", Cmd::PasteImage,
            [] { QGuiApplication::clipboard()->setImage(QImage(samplePicture())); },
            counts(&TSchema::ListLo, 1)),
        placed("PastedLine", Cmd::PasteText, copied("Moteur\n"), counts(&TSchema::ListT, 1)),
        placed("PastedLines", Cmd::PasteText, copied("Moteur\nPompe"), counts(&TSchema::ListZt, 1)),
    };
}

std::vector<Gesture> moves()
{
    constexpr auto plain = &TSchema::ListDst;
    // `how` holds the optional button and then the modifier keys. A row that needs Control must
    // therefore name the left button as well; a row without either gets the defaults of
    // dragGesture.
    const auto dragged = [](std::string name, TPoint from, TPoint to, Check check, auto... how) {
        return dragGesture(std::move(name), drawnSheet, from, to, std::move(check), how...);
    };
    // The pointer ends at x 3000, beyond the left side at 4000. The width is expected to stay 4000
    // to 6000, while the bottom follows the pointer from 16000 to 17000.
    const Check stretchedImage = [](const TSchema& schema) {
        EXPECT_EQ(schema.ListLo[0].CalculerTaille(), (TTaille{4000, 14000, 6000, 17000}));
    };
    // A whole object moves by the length of the drag, wherever it was grabbed: the text goes from
    // {4000, 4000} by 2000 and 1000 to {6000, 5000}, and with Control it keeps its y. When one end
    // is dragged, the end that stays put is expected in A1 and the dragged one in A2. The circle
    // has its centre at {12000, 12000}, so pulling its edge to x 15000 makes the radius 3000 and
    // the box 9000 to 15000.
    return {
        dragged("Text", {4400, 4200}, {6400, 5200}, liesAt(&TSchema::ListT, {6000, 5000})),
        dragged("TextAlongItsRow", {4400, 4200}, {6400, 5200},
                liesAt(&TSchema::ListT, {6000, 4000}), Qt::LeftButton, Qt::ControlModifier),
        dragged("TextZone", {4400, 6600}, {5400, 7600}, liesAt(&TSchema::ListZt, {5000, 7000})),
        dragged("Note", {4200, 10400}, {5200, 11400}, liesAt(&TSchema::ListZn, {5000, 11000})),
        dragged("Image", {5000, 15000}, {6000, 16000}, liesAt(&TSchema::ListLo, {5000, 15000})),
        dragged("ImageCornerPastTheOtherSide", {6000, 16000}, {3000, 17000}, stretchedImage),
        dragged("CornerPastItsOpposite", {10000, 4000}, {16000, 7000},
                hasEnds(plain, 0, {14000, 6000}, {16000, 7000})),
        dragged("WholeRectangle", {12000, 4000}, {13000, 5000},
                hasEnds(plain, 0, {11000, 5000}, {15000, 7000}), Qt::RightButton),
        dragged("LineEnd", {10000, 8000}, {9000, 9000},
                hasEnds(plain, 1, {14000, 8000}, {9000, 9000})),
        dragged("Radius", {14000, 12000}, {15000, 12000},
                hasEnds(plain, 2, {9000, 9000}, {15000, 15000})),
        dragged("ArrowEnd", {24000, 8000}, {26000, 8000},
                hasEnds(&TSchema::ListDat, 0, {20000, 8000}, {26000, 8000})),
        dragged("ArrowText", {21400, 9200}, {22400, 10200},
                [](const TSchema& s) {
                    // The label moves by the 1000 of the drag both ways, from {21000, 9000}.
                    EXPECT_EQ(s.ListDat[0].PosT, (TPoint{22000, 10000}));
                }),
        dragged("CurveEnd", {24000, 14000}, {25000, 15000},
                hasEnds(&TSchema::ListDcb, 0, {20000, 14000}, {25000, 15000})),
        // The curve is symmetric about its middle, where the grab takes the whole curve.
        dragged("WholeCurve", {22000, 14000}, {23000, 15000},
                hasEnds(&TSchema::ListDcb, 0, {21000, 15000}, {25000, 15000})),
        dragged("CurveControlPoint", {22000, 13400}, {22000, 12000},
                [](const TSchema& s) {
                    EXPECT_EQ(s.ListDcb[0].Pc1, (TPoint{22000, 12000}));
                    // Only the control point may follow the pointer; the end of the curve stays.
                    EXPECT_EQ(s.ListDcb[0].A1, (TPoint{20000, 14000}));
                }),
        dragged("TitleBlockText", {20400, 4200}, {21400, 4200},
                [](const TSchema& s) {
                    EXPECT_EQ(s.folio(0).LCartoucheTex[0].Pos, (TPoint{21000, 4000}));
                }),
    };
}

/// A click in the modify tool, and the dialog of the object answered.
Gesture modified(std::string name, TPoint at, const std::function<void()>& answer, Check check)
{
    const auto begin = [=](Gestures& user) {
        user.run(Cmd::Modify);
        user.moveTo(at);
    };
    // The answer is registered first, because the click opens the dialog.
    const auto end = [=](Gestures& user) {
        answer();
        user.click(at);
    };
    return {std::move(name), drawnSheet, begin, end, std::move(check)};
}

std::vector<Gesture> modifications()
{
    return {
        modified(
            "Text", {4400, 4200}, [] { confirmDialog("Dlg105ZV", "Edit1", "Pompe"); },
            [](const TSchema& schema) { EXPECT_EQ(schema.ListT[0].Text[0], "Pompe"); }),
        modified(
            "Note", {4200, 10400}, [] { confirmDialog("DlgNote", "Memo", "Vue"); },
            [](const TSchema& schema) { EXPECT_EQ(schema.ListZn[0].Line, QStringList{"Vue"}); }),
    };
}

std::vector<Gesture> deletions()
{
    // `question` needs to be just a part of the message, enough to tell which kind of object is
    // about to go.
    const auto deleted = [](std::string name, TPoint at, const QString& question, Check check) {
        return deleteGesture(std::move(name), drawnSheet, at, question, std::move(check));
    };
    // ListDst starts with three entries, so two are left; the other lists counted here start with
    // one. The title block line needs its own check, as counts() reaches only lists of TSchema and
    // not those of a folio.
    return {
        deleted("Text", {4400, 4200}, "Supprimer le texte ?", counts(&TSchema::ListT, 0)),
        deleted("TextZone", {4400, 6600}, "zone de texte ?", counts(&TSchema::ListZt, 0)),
        deleted("Note", {4200, 10400}, "la note ?", counts(&TSchema::ListZn, 0)),
        deleted("Image", {5000, 15000}, "l'image ?", counts(&TSchema::ListLo, 0)),
        deleted("Line", {12000, 8000}, "le dessin ?", counts(&TSchema::ListDst, 2)),
        deleted("Arrow", {23000, 8000}, "le dessin ?", counts(&TSchema::ListDat, 0)),
        deleted("Curve", {20000, 14000}, "Bézier ?", counts(&TSchema::ListDcb, 0)),
        deleted("TitleBlockLine", {12000, 18000}, "(cartouche) ?",
                [](const TSchema& s) { EXPECT_TRUE(s.folio(0).LCartoucheDst.empty()); }),
    };
}

} // namespace

// Row names must be unique within one instantiation. The prefix keeps the suites apart, so "Text"
// can appear in all four.
INSTANTIATE_TEST_SUITE_P(NewDrawings, Gestures, testing::ValuesIn(creations()), gestureName);
INSTANTIATE_TEST_SUITE_P(MovedDrawings, Gestures, testing::ValuesIn(moves()), gestureName);
INSTANTIATE_TEST_SUITE_P(ModifiedDrawings, Gestures, testing::ValuesIn(modifications()),
                         gestureName);
INSTANTIATE_TEST_SUITE_P(DeletedDrawings, Gestures, testing::ValuesIn(deletions()), gestureName);

} // namespace quimbel::zarvel
