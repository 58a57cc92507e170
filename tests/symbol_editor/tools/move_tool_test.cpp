/*
 * Drags items with the move tool and checks where their points end up, what stays put and how many
 * undo steps result. Small builder functions make a symbol with known coordinates, the test opens
 * it, chooses the tool and then presses, moves and releases at those coordinates. Where a drag
 * holds a key or must be watched on the way, the three phases are sent one by one; otherwise drag
 * does them together. Most drags cover multiples of 400, so the expected points follow by plain
 * addition.
 */
#include "core/render/symbol/pin_painter.h"
#include "support/symbol_editor/plenor_test.h"

namespace quimbel::plenor {

using MoveToolUse = PlenorTest;

namespace {

/// Three outlines that meet at (12000, 10000), each from another side, and one apart.
TSymbole star()
{
    TSymbole symbol;
    symbol.LCo.emplace_back(TPoint{10000, 10000}, TPoint{12000, 10000});
    symbol.LCo.emplace_back(TPoint{12000, 10000}, TPoint{14000, 10000});
    symbol.LCo.emplace_back(TPoint{12000, 12000}, TPoint{12000, 10000});
    symbol.LCo.emplace_back(TPoint{16000, 16000}, TPoint{18000, 16000});
    return symbol;
}

TSymbole withImage(bool keepProportions)
{
    TSymbole symbol;
    // Width, height, stored ratio and the drawing's view box agree on 2 to 1, so a resize that
    // keeps proportions has one clear answer.
    symbol.ImageSVG = {.Present = true,
                       .Pos = {10000, 10000},
                       .L = 2000,
                       .H = 1000,
                       .Prop_Garder = keepProportions,
                       .Prop_Ori = 2.0,
                       .SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">)"
                              R"(<rect width="20" height="10" fill="teal"/></svg>)"};
    return symbol;
}

// Either end may match, so a test doesn't depend on which way round an outline is stored. In the
// star the shared corner is A2 of the first and third outlines but A1 of the second.
bool hasEndAt(const TContour& outline, TPoint point)
{
    return outline.A1 == point || outline.A2 == point;
}

} // namespace

TEST_F(MoveToolUse, DraggingACornerSharedByThreeOutlinesMovesTheThreeEnds)
{
    open(star());
    run(Cmd::Move);
    drag({12000, 10000}, {12800, 10800});

    const TPoint moved{12800, 10800};
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(hasEndAt(symbol().LCo[index], moved)) << index;
    // The far ends must not follow: each outline is stretched from the corner, not shifted as a
    // whole.
    EXPECT_TRUE(hasEndAt(symbol().LCo[0], {10000, 10000}));
    EXPECT_TRUE(hasEndAt(symbol().LCo[1], {14000, 10000}));
    EXPECT_TRUE(hasEndAt(symbol().LCo[2], {12000, 12000}));
    EXPECT_EQ(symbol().LCo[3], star().LCo[3]);
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(MoveToolUse, DraggingTheMiddleOfAnOutlineStretchesItsNeighbours)
{
    open(star());
    run(Cmd::Move);
    // (13000, 10000) is halfway along the second outline, away from both corners, so the whole
    // line is grabbed. It moves down by 800, and the neighbours' ends at (12000, 10000) go with it
    // to (12000, 10800) while their far ends stay.
    drag({13000, 10000}, {13000, 10800});

    EXPECT_EQ(symbol().LCo[1].A1, TPoint(12000, 10800));
    EXPECT_EQ(symbol().LCo[1].A2, TPoint(14000, 10800));
    EXPECT_TRUE(hasEndAt(symbol().LCo[0], {12000, 10800}));
    EXPECT_TRUE(hasEndAt(symbol().LCo[0], {10000, 10000}));
    EXPECT_TRUE(hasEndAt(symbol().LCo[2], {12000, 10800}));
}

TEST_F(MoveToolUse, AMovedPinKeepsItsNameAndNumberOffsets)
{
    TSymbole symbol = sampleSymbol();
    // The name and number get different offsets, so mixing them up or leaving them behind would
    // show. The pin moves by (1200, 400) and both differences must come out unchanged.
    symbol.LBr[0].PosNom = symbol.LBr[0].Pos + TPoint{-300, 150};
    symbol.LBr[0].PosNum = symbol.LBr[0].Pos + TPoint{120, -200};
    open(symbol);
    run(Cmd::Move);
    drag({10000, 10000}, {11200, 10400});

    const TBroche& pin = this->symbol().LBr[0];
    EXPECT_EQ(pin.Pos, TPoint(11200, 10400));
    EXPECT_EQ(pin.PosNom - pin.Pos, TPoint(-300, 150));
    EXPECT_EQ(pin.PosNum - pin.Pos, TPoint(120, -200));
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Déplacer une broche");
}

namespace {

/// A pin at (10000, 10000) whose name "ABC" hangs at (10000, 8800), on the 4 mm grid.
TSymbole namedPin(TSens side, int nameAngle)
{
    TSymbole symbol;
    TBroche pin;
    pin.Pos = pin.PosNum = {10000, 10000};
    pin.PosNom = {10000, 8800};
    pin.Sens = side;
    pin.Long = 400;
    pin.Nom = "ABC";
    pin.PoliceNom.Haut = 300;
    pin.PoliceNom.Angle = nameAngle;
    symbol.LBr.push_back(pin);
    return symbol;
}

// The name is grabbed by the middle of its painted frame, which depends on the font, angle and
// side. It is computed by the painter itself rather than written down, so the press hits the name
// whatever the text's measured size.
TPoint middleOfName(const TBroche& pin)
{
    PaintOptions onScreen;
    onScreen.screenItems = true;
    const QPointF middle = placedName(onScreen, pin).corners().boundingRect().center();
    return {int(middle.x()), int(middle.y())};
}

} // namespace

TEST_F(MoveToolUse, APinNameGoesWhereItsFrameWasDroppedWithItsAnchorSnapped)
{
    struct Case {
        const char* name;
        TSens side;
        int angle;
        Qt::KeyboardModifiers keys;
        TPoint anchor;
    };
    // A level name across an upright pin is centred, its frame half its width to the left of
    // the anchor: the anchor, not the frame's corner, lands on the grid.
    const Case cases[] = {
        {"level, centred", TSens::haut, 0, {}, {11200, 9200}},
        {"level, Ctrl keeps its row", TSens::haut, 0, Qt::ControlModifier, {11200, 8800}},
        {"level beside", TSens::droite, 0, {}, {11200, 9200}},
        {"upright, Ctrl does not hold it", TSens::gauche, 90, Qt::ControlModifier, {11200, 9200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(namedPin(c.side, c.angle));
        window().ChangerAccro(0);
        run(Cmd::Move);
        const TPoint grab = middleOfName(symbol().LBr[0]);
        // The drag is 1200 across and 400 down, so the anchor goes from (10000, 8800) to (11200,
        // 9200). With Ctrl a level name keeps its row and ends at (11200, 8800), but an upright
        // one ignores the key.
        const TPoint drop = grab + TPoint{1200, 400};
        press(grab);
        moveTo(drop, c.keys);
        // On the way a frame stands for the name, which stays where it was.
        EXPECT_EQ(symbol().LBr[0].PosNom, TPoint(10000, 8800));
        // The difference of addresses is the row's index, so the pictures are numbered 0 to 3. It
        // works because c is a reference into the array and not a copy.
        photograph(QString("pin_name_drag_%1").arg(&c - cases));
        release(drop, Qt::LeftButton, c.keys);

        const TBroche& pin = symbol().LBr[0];
        EXPECT_EQ(pin.PosNom, c.anchor);
        EXPECT_EQ(pin.Pos, TPoint(10000, 10000));
        EXPECT_EQ(window().history().undoCaption(), "Annuler: Déplacer le nom d'une broche");
        // The moved name leaves the file modified, so closing asks whether to save. Each case
        // closes its window and the next one starts with a fresh symbol and history.
        test::expectMessage("Sauver ce fichier ?", Answer::No);
        window().close();
    }
}

TEST_F(MoveToolUse, CtrlMovesAPinOnlyAlongItsRow)
{
    open();
    run(Cmd::Move);
    press({10000, 10000});
    // The pointer goes 1200 across and 800 down, but with Ctrl only the 1200 counts. The key is
    // held at the release as well, since that is where the final position is set.
    moveTo({11200, 10800}, Qt::ControlModifier);
    release({11200, 10800}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(symbol().LBr[0].Pos, TPoint(11200, 10000));
}

TEST_F(MoveToolUse, AClickWithoutMovingChangesNothing)
{
    open();
    run(Cmd::Move);
    // One click falls between the two pins and the other on the first pin. A press and release at
    // the same point must not record an empty step.
    click({10000, 10400});
    click({10000, 10000});
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(MoveToolUse, AnImageResizedByACornerKeepsItsProportions)
{
    open(withImage(true));
    run(Cmd::Move);
    // The corner is pulled 1000 across and 600 down, which alone would give 3000 by 1600. The
    // ratio of 2 makes the height 1500 instead.
    drag({12000, 11000}, {13000, 11600});

    const TImageSVG& image = symbol().ImageSVG;
    EXPECT_EQ(image.Pos, TPoint(10000, 10000));
    EXPECT_EQ(image.L, 3000);
    EXPECT_EQ(image.H, 1500);
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Modifier la taille de l'image SVG");
}

TEST_F(MoveToolUse, AnImageTopLeftCornerKeepsTheOppositeCornerInPlace)
{
    open(withImage(true));
    run(Cmd::Move);
    drag({10000, 10000}, {11000, 10000});

    const TImageSVG& image = symbol().ImageSVG;
    EXPECT_EQ(image.L, 1000);
    EXPECT_EQ(image.H, 500);
    // Position and size have to change together: the width shrinks to 1000 and the height to 500,
    // so the image must start at (11000, 10500) for the opposite corner to stay at (12000, 11000).
    EXPECT_EQ(image.Pos + TPoint(image.L, image.H), TPoint(12000, 11000));
}

TEST_F(MoveToolUse, AnImageSideStopsShortOfTheOppositeOne)
{
    open(withImage(false));
    run(Cmd::Move);
    // The left side is dragged towards the right one at 12000. The pointer goes on to 12800, yet
    // the side ends at 11600, leaving a width of 400 and not a negative one.
    press({10000, 10400});
    moveTo({11600, 10400});
    moveTo({12800, 10400});
    release({12800, 10400});

    EXPECT_EQ(symbol().ImageSVG.Pos.X, 11600);
    EXPECT_EQ(symbol().ImageSVG.L, 400);
    EXPECT_EQ(symbol().ImageSVG.H, 1000);
}

TEST_F(MoveToolUse, DraggingABezierEndOrControlPointIsOneUndoStep)
{
    TSymbole symbol;
    TCourbe curve({10000, 10000}, {14000, 10000});
    curve.Pc1 = {11000, 8000};
    curve.Pc2 = {13000, 12000};
    symbol.LCb.push_back(curve);
    open(symbol);
    const QString before = fileText();
    run(Cmd::Move);
    drag({14000, 10000}, {14000, 11200});
    EXPECT_EQ(this->symbol().LCb[0].A2, TPoint(14000, 11200));
    drag({11000, 8000}, {10400, 8400});
    EXPECT_EQ(this->symbol().LCb[0].Pc1, TPoint(10400, 8400));
    EXPECT_EQ(window().history().undoCount(), 2);

    // Undo takes the latest drag back first, so the control point returns while the moved end is
    // still in place. Only the second undo restores the whole file.
    run(Cmd::Undo);
    EXPECT_EQ(this->symbol().LCb[0].Pc1, TPoint(11000, 8000));
    run(Cmd::Undo);
    EXPECT_EQ(fileText(), before);
}

TEST_F(MoveToolUse, AnArcEndTurnsItsAngleAndKeepsItsRadius)
{
    TSymbole symbol;
    symbol.LAr.emplace_back(TPoint{12000, 12000}, 1000, 0, 90);
    open(symbol);
    run(Cmd::Move);
    // With centre (12000, 12000) and radius 1000, the arc's start at angle 0 lies at (13000,
    // 12000). The new angle is only required to be a multiple of 5 other than 0; the radius and
    // the other end must not change.
    drag({13000, 12000}, {12000, 13000});

    const TArc& arc = this->symbol().LAr[0];
    EXPECT_EQ(arc.Rayon, 1000);
    EXPECT_EQ(arc.Debut % 5, 0);
    EXPECT_NE(arc.Debut, 0);
    EXPECT_EQ(arc.Fin, 90);
}

TEST_F(MoveToolUse, AClosedOutlineMovesByACornerOrBySide)
{
    TSymbole symbol;
    TZoneDessin zone;
    zone.LPt = {{10000, 10000}, {12000, 10000}, {12000, 12000}, {10000, 12000}};
    symbol.LZo.push_back(zone);
    open(symbol);
    run(Cmd::Move);
    drag({12000, 12000}, {12800, 12800});
    EXPECT_EQ(this->symbol().LZo[0].LPt[2], TPoint(12800, 12800));
    // (11000, 10000) is the middle of the side between corners 0 and 1, so both move up by 800.
    // The earlier corner drag touched only corner 2 and left this side level.
    drag({11000, 10000}, {11000, 9200});
    EXPECT_EQ(this->symbol().LZo[0].LPt[0], TPoint(10000, 9200));
    EXPECT_EQ(this->symbol().LZo[0].LPt[1], TPoint(12000, 9200));
    EXPECT_EQ(window().history().undoCount(), 2);
}

TEST_F(MoveToolUse, HoverNamesWhatAPressWouldGrab)
{
    open(star());
    run(Cmd::Move);
    // The outline runs from x 12000 to 14000, and its 2000 units are shown as 20 mm. At (12000,
    // 10000) the shared corner takes precedence over the lines that meet there.
    moveTo({13000, 10000});
    EXPECT_EQ(statusText(),
              "BG: Déplacer le contour [ Longueur: 20 mm ]   CTRL=Dép. H   ALT=Dép. V | ESC: Fin");
    moveTo({12000, 10000});
    EXPECT_EQ(statusText(), "BG: Déplacer l'angle | ESC: Fin");
    moveTo({30000, 30000});
    EXPECT_EQ(statusText(), "");
    // Away from any item the hint is cleared, but the tool is still active and keeps its own
    // cursor.
    EXPECT_EQ(window().view().viewport()->cursor().shape(), cursorFor(Cursor::DEPLACER).shape());
}

} // namespace quimbel::plenor
