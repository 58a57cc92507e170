/*
 * Rows for the move tool on the laid-out cabinet, with hover rows for the move and modify tools. A
 * symbol is taken by one click and put down by another, while zones and texts are dragged with the
 * button held. The rows show that the spot grabbed decides what moves: a zone's corner, its side,
 * its text, or the whole zone with the right button. Expected places are the old ones plus the
 * pointer's travel, wherever on the object it was taken.
 */
#include "cabinet_editor/window/cabinet_cursors.h"
#include "gesture.h"
#include "laid_out_cabinet.h"

namespace quimbel::mokran {

namespace {

constexpr TPoint step{2000, 0};

// Reads the first reserved zone without checking the size, so it suits rows whose cabinet already
// holds one.
Check zoneIs(TPoint a1, TPoint a2)
{
    return [=](const TArmoire& cabinet) {
        EXPECT_EQ(cabinet.ListZr[0].A1, a1);
        EXPECT_EQ(cabinet.ListZr[0].A2, a2);
    };
}

/// Taken by a click and put down by another.
Gesture carried(std::string name, std::function<void(Gestures&)> meanwhile, Check check)
{
    // `meanwhile` runs while the symbol is still on the pointer. As it is part of begin, the
    // Escape test also proves that a turn made on the way is taken back.
    const auto begin = [=](Gestures& user) {
        user.run(Cmd::Move);
        user.click(coilBody);
        user.moveTo(coilBody + step);
        meanwhile(user);
    };
    const auto end = [](Gestures& user) { user.click(coilBody + step); };
    return {std::move(name), laidOutCabinet, begin, end, std::move(check)};
}

std::vector<Gesture> moves()
{
    const auto dragged = [](std::string name, TPoint from, TPoint to, Check check,
                            Qt::MouseButton button = Qt::LeftButton) {
        return dragGesture(std::move(name), laidOutCabinet, from, to, std::move(check), button);
    };
    // A point on the right edge, away from the corner. A left drag from here to (11000, 13000)
    // changes just the edge's X and leaves the bottom at 16000; a right drag to (11000, 15000)
    // shifts both corners by (1000, 1000).
    const TPoint rightSide{zoneBottomRight.X, 14000};
    // The symbol is grabbed by its body but checked by its origin, so the distance between the two
    // must survive the move. In the row that drags a corner past its opposite, A2 takes the drop
    // point as it is and A1 stays, with no swapping.
    return {
        carried(
            "Symbol", [](Gestures&) {},
            [](const TArmoire& c) { EXPECT_EQ(c.ListS[0].Origine, coilTop + step); }),
        carried(
            "TurnedSymbol", [](Gestures& user) { user.rightClick(coilBody + step); },
            [](const TArmoire& c) {
                const TSymbole& coil = c.ListS[0];
                EXPECT_EQ(coil.LBr[0].Pos.Y, coil.LBr[1].Pos.Y) << "its pins lie on a row";
                EXPECT_NE(coil.LBr[0].Pos.X, coil.LBr[1].Pos.X);
            }),
        dragged("ZoneCorner", zoneBottomRight, {12000, 18000}, zoneIs(zoneTopLeft, {12000, 18000})),
        dragged("ZoneSide", rightSide, {11000, 13000}, zoneIs(zoneTopLeft, {11000, 16000})),
        dragged("ZoneCornerPastItsOpposite", zoneBottomRight, {2000, 10000},
                zoneIs(zoneTopLeft, {2000, 10000})),
        dragged("WholeZone", rightSide, {11000, 15000},
                zoneIs(zoneTopLeft + TPoint{1000, 1000}, zoneBottomRight + TPoint{1000, 1000}),
                Qt::RightButton),
        dragged("ZoneText", zoneText + TPoint{600, 200}, zoneText + TPoint{1600, 1200},
                [](const TArmoire& c) {
                    // The grab offset (600, 200) cancels out: from there to (1600, 1200) is a move
                    // of (1000, 1000).
                    EXPECT_EQ(c.ListZr[0].PosT, (zoneText + TPoint{1000, 1000}));
                    EXPECT_EQ(c.ListZr[0].A1, zoneTopLeft) << "the frame stays";
                }),
        dragged("Text", textAnchor + TPoint{400, 200}, textAnchor + TPoint{2400, 1200},
                [](const TArmoire& c) {
                    // Likewise (2400, 1200) less (400, 200) gives (2000, 1000).
                    EXPECT_EQ(c.ListT[0].Pos, (textAnchor + TPoint{2000, 1000}));
                }),
    };
}

std::vector<Hover> moveHovers()
{
    const QString symbolHelp =
        "BG: Saisir / Poser   CTRL=Dép. H   ALT=Dép. V | BD: Mettre devant/derrière | ESC: Fin";
    // The point (7000, 14000) inside the zone appears twice. The move tool finds nothing to take
    // there and shows no help, while the modify tool accepts the whole inside of the zone.
    return {
        {"Symbol", Cmd::Move, coilBody, Cursor::SYMBOLE, symbolHelp, laidOutCabinet},
        {"ZoneCorner", Cmd::Move, zoneTopLeft, CabinetCursor::ZRE_AN,
         "BG: Déplacer l'angle | BD: Déplacer tout", laidOutCabinet},
        {"ZoneSide",
         Cmd::Move,
         {zoneTopLeft.X, 14000},
         CabinetCursor::ZRE_LI,
         "BG: Déplacer le coté | BD: Déplacer tout",
         laidOutCabinet},
        {"ZoneText", Cmd::Move, zoneText + TPoint{600, 200}, CabinetCursor::ZRE_TE,
         "BG: Déplacer le texte", laidOutCabinet},
        {"InsideAZone", Cmd::Move, {7000, 14000}, Cursor::DEPLACER, "", laidOutCabinet},
        {"ModifyZone",
         Cmd::Modify,
         {7000, 14000},
         CabinetCursor::ZRE,
         "BG: Modifier la zone de réserve",
         laidOutCabinet},
        {"ModifyZoneText", Cmd::Modify, zoneText + TPoint{600, 200}, CabinetCursor::ZRE_TE,
         "BG: Modifier la zone de réserve", laidOutCabinet},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Moved, Gestures, testing::ValuesIn(moves()), gestureName);
INSTANTIATE_TEST_SUITE_P(Moving, Hovers, testing::ValuesIn(moveHovers()), hoverName);

} // namespace quimbel::mokran
