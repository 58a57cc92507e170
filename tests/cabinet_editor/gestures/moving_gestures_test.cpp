/*
 * Two tables, one of moves and one of modifications, feed the CabinetGestures suite, mostly on
 * laidOutCabinet. Moves either drag with a button held or carry a symbol between two clicks;
 * modifications click an object and answer its dialog. Expected positions are the starting
 * constants plus the pointer's travel, since an object keeps its distance from the point where it
 * was taken. The MoveByMouse tests look at what the window shows before and during a move.
 */
#include "cabinet_editor/window/cabinet_cursors.h"
#include "core/editor/view/canvas_view.h"

#include "editing_rows.h"
#include "laid_out_cabinet.h"
#include "support/widgets/ui.h"
#include <QImage>

namespace quimbel::mokran {

namespace {

constexpr TPoint carriedBy{2000, 0};

// The ends are compared as stored, without sorting. That matters for the corner dragged past its
// opposite: A2 is expected at {2000, 10000}, above and left of A1 at {4000, 12000}, so reshaping
// does not put the ends in order as drawing a new zone does.
Check zoneIs(TPoint a1, TPoint a2)
{
    return [=](const TArmoire& cabinet) {
        EXPECT_EQ(cabinet.ListZr[0].A1, a1);
        EXPECT_EQ(cabinet.ListZr[0].A2, a2);
    };
}

/// Taken by a click and put down by another.
CabinetGesture carried(std::string name, GestureStep meanwhile, Check check)
{
    // `meanwhile` runs while the symbol hangs on the pointer, between the click that takes it and
    // the one that puts it down. The symbol is taken at `coilBody` but its origin is `coilTop`, so
    // a travel of {2000, 0} brings the origin to {6000, 4000}.
    const auto begin = [=](CabinetGestures& user) {
        user.click(coilBody);
        user.moveTo(coilBody + carriedBy);
        meanwhile(user);
    };
    const MouseHelp help{"Saisir / Poser   CTRL=Dép. H   ALT=Dép. V", "Mettre devant/derrière",
                         "Fin"};
    return {
        std::move(name),  laidOutCabinet, command(Cmd::Move), begin, clickAt(coilBody + carriedBy),
        std::move(check), coilBody,       Cursor::SYMBOLE,    help};
}

std::vector<CabinetGesture> moves()
{
    const auto dragged = [](std::string name, TPoint from, TPoint to, Check check, Shown shown,
                            Qt::MouseButton button = Qt::LeftButton) {
        return dragGesture(std::move(name), laidOutCabinet, from, to, std::move(check), shown,
                           button);
    };
    // Halfway down the right edge, far from both corners, so the side is what gets taken. A left
    // drag to {11000, 13000} moves only X and leaves the bottom at 16000; a right drag from the
    // same point shifts both ends by the full travel.
    const TPoint rightSide{zoneBottomRight.X, 14000};
    const Shown corner{CabinetCursor::ZRE_AN, {"Déplacer l'angle", "Déplacer tout"}};
    const Shown side{CabinetCursor::ZRE_LI, {"Déplacer le coté", "Déplacer tout"}};
    const Shown text{Cursor::TEXTE,
                     {"Déplacer (MAJ:Accrochage=0.5mm)    CTRL=Dép. H   ALT=Dép. V"}};
    const Shown note{Cursor::ZONENOTE,
                     {"Déplacer", {}, "Fin", "CTRL + Clic: Suivre le lien internet"}};
    return {
        carried(
            "Symbol", [](CabinetGestures&) {},
            [](const TArmoire& c) { EXPECT_EQ(c.ListS[0].Origine, coilTop + carriedBy); }),
        carried(
            "TurnedSymbol", [](CabinetGestures& user) { user.rightClick(coilBody + carriedBy); },
            [](const TArmoire& c) {
                const TSymbole& coil = c.ListS[0];
                // A single right click during the carry turns the symbol, after which its pins
                // share a Y and differ in X.
                EXPECT_EQ(coil.LBr[0].Pos.Y, coil.LBr[1].Pos.Y) << "its pins lie on a row";
                EXPECT_NE(coil.LBr[0].Pos.X, coil.LBr[1].Pos.X);
            }),
        dragged("ZoneCorner", zoneBottomRight, {12000, 18000}, zoneIs(zoneTopLeft, {12000, 18000}),
                corner),
        dragged("ZoneSide", rightSide, {11000, 13000}, zoneIs(zoneTopLeft, {11000, 16000}), side),
        dragged("ZoneCornerPastItsOpposite", zoneBottomRight, {2000, 10000},
                zoneIs(zoneTopLeft, {2000, 10000}), corner),
        dragged("WholeZone", rightSide, {11000, 15000},
                zoneIs(zoneTopLeft + TPoint{1000, 1000}, zoneBottomRight + TPoint{1000, 1000}),
                side, Qt::RightButton),
        dragged("ZoneText", zoneText + TPoint{600, 200}, zoneText + TPoint{1600, 1200},
                [](const TArmoire& c) {
                    // Pressed {600, 200} inside the text and released {1600, 1200} from its
                    // anchor, so PosT gains {1000, 1000}.
                    EXPECT_EQ(c.ListZr[0].PosT, (zoneText + TPoint{1000, 1000}));
                    EXPECT_EQ(c.ListZr[0].A1, zoneTopLeft) << "the frame stays";
                },
                {CabinetCursor::ZRE_TE, {"Déplacer le texte"}}),
        dragged(
            "Note", notePosition + TPoint{200, 400}, notePosition + TPoint{1200, 1400},
            [](const TArmoire& c) {
                EXPECT_EQ(c.ListZn[0].Pos, (notePosition + TPoint{1000, 1000}));
            },
            note),
        dragged(
            "Text", textAnchor + TPoint{400, 200}, textAnchor + TPoint{2400, 1200},
            [](const TArmoire& c) {
                EXPECT_EQ(c.ListT[0].Pos, (textAnchor + TPoint{2000, 1000}));
            },
            text),
    };
}

// Writes a small plain picture to a scratch file and returns its path, giving the model and the
// dialog a real file to name.
QString picture(const QString& name)
{
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = test::scratchPath(name);
    image.save(path);
    return path;
}

TArmoire cabinetWithPicture()
{
    TArmoire cabinet = laidOutCabinet();
    // The picture is 2000 by 2000 from {14000, 12000}, which puts the click at {15000, 13000} in
    // its middle.
    TLogoQH image(2000, 2000, picture("first.png"), 0);
    image.Pos = {14000, 12000};
    cabinet.ListLo.push_back(image);
    return cabinet;
}

/// The picture's dialog given another file, made when the row runs.
CabinetGesture pictureChanged()
{
    constexpr TPoint onPicture{15000, 13000};
    // The tables are built when the tests are registered, even for tests that are filtered out, so
    // the second file is written inside this step. The first is written only when
    // cabinetWithPicture is called.
    const auto end = [onPicture](CabinetGestures& user) {
        const QString other = picture("second.png");
        test::expectDialog("Dlg132",
                           [=](test::Ui& ui) { EXPECT_TRUE(ui.type("Edit1", other).ok()); });
        user.click(onPicture);
    };
    return {"Picture",
            cabinetWithPicture,
            command(Cmd::Modify),
            pointAt(onPicture),
            end,
            [](const TArmoire& c) { EXPECT_TRUE(c.ListLo[0].Fichier.endsWith("second.png")); },
            onPicture,
            Cursor::IMAGE,
            {"Modifier l'image"}};
}

/// The pin's dialog, from the symbol's pop-up under the right button.
CabinetGesture pinChanged()
{
    // The pin is 200 below the coil's origin, at {4000, 4200}. The spot belongs to the symbol too,
    // so the pointer shows the symbol's cursor and help.
    constexpr TPoint onPin{coilTop.X, coilTop.Y + 200};
    const auto end = [onPin](CabinetGestures& user) {
        // The right click opens the menu, and the chosen item opens the dialog; both answers must
        // be waiting before it.
        test::expectMenu("Modifier la broche...");
        test::expectDialog("Dlg01", [](test::Ui& ui) { EXPECT_TRUE(ui.type("Edit1", "B1").ok()); });
        user.rightClick(onPin);
    };
    const MouseHelp help{"Modifier le symbole",
                         "Modifier le symbole, la broche ou copier les attributs"};
    return {"Pin",
            laidOutCabinet,
            command(Cmd::Modify),
            pointAt(onPin),
            end,
            [](const TArmoire& c) { EXPECT_EQ(c.ListS[0].LBr[0].Nom, "B1"); },
            onPin,
            Cursor::SYMBOLE,
            help};
}

// A reserved zone can be opened from its inside or from its text: both rows expect the same dialog
// and result but a different cursor.
std::vector<CabinetGesture> modifications()
{
    const Shown zone{CabinetCursor::ZRE, {"Modifier la zone de réserve"}};
    return {
        modifyGesture("Note", laidOutCabinet, notePosition + TPoint{200, 400}, "DlgNote", "Memo",
                      "Vu",
                      [](const TArmoire& c) { EXPECT_EQ(c.ListZn[0].Line, QStringList{"Vu"}); },
                      {Cursor::ZONENOTE,
                       {"Modifier la note", {}, {}, "CTRL + Clic: Suivre le lien internet"}}),
        modifyGesture(
            "Zone", laidOutCabinet, {7000, 14000}, "Dlg117", "Edit1", "Réserve",
            [](const TArmoire& c) { EXPECT_EQ(c.ListZr[0].Text, "Réserve"); }, zone),
        pictureChanged(),
        pinChanged(),
        modifyGesture("ZoneByItsText", laidOutCabinet, zoneText + TPoint{600, 200}, "Dlg117",
                      "Edit1", "Réserve",
                      [](const TArmoire& c) { EXPECT_EQ(c.ListZr[0].Text, "Réserve"); },
                      {CabinetCursor::ZRE_TE, {"Modifier la zone de réserve"}}),
    };
}

using MoveByMouse = MokranTest;

TEST_F(MoveByMouse, InsideAZoneThereIsNothingToMove)
{
    open(laidOutCabinet());
    run(Cmd::Move);
    // The same point selects the zone in the delete and modify tools. The move tool takes a zone
    // by its corners, sides or text, so here the pointer keeps the tool's plain cursor.
    moveTo({7000, 14000});
    EXPECT_EQ(window().view().viewport()->cursor().pixmap().toImage(),
              cursorFor(Cursor::DEPLACER).pixmap().toImage());
    // Hovering over nothing leaves the status empty; the message comes only with the click.
    EXPECT_EQ(statusText(), "");
    click({7000, 14000});
    EXPECT_EQ(statusText(), "il n'y a pas d'objet ici");
}

TEST_F(MoveByMouse, AReshapedZoneShowsItsNewFrameWhileTheHelpNamesTheCorner)
{
    open(laidOutCabinet());
    run(Cmd::WholeFolio);
    run(Cmd::Move);
    press(zoneBottomRight);
    moveTo({12000, 18000});
    // Read while the button is still down: the status joins the left and right help of the corner,
    // and must not change as the frame follows the pointer.
    EXPECT_EQ(statusText(), "BG: Déplacer l'angle | BD: Déplacer tout");
    photograph("mokran_move_zone_corner");
    // Ends the drag so the test does not finish with a move under way.
    release({12000, 18000});
}

} // namespace

// Rows called Note occur in both tables; the separate prefixes keep the full test names distinct.
INSTANTIATE_TEST_SUITE_P(Moved, CabinetGestures, testing::ValuesIn(moves()), rowName);
INSTANTIATE_TEST_SUITE_P(Modified, CabinetGestures, testing::ValuesIn(modifications()), rowName);

} // namespace quimbel::mokran
