/*
 * Checks what dragging, right-clicking and placing do to rails and ducts on a cabinet folio. A row
 * of railDuctGestures() holds a cabinet maker, a step that starts the tool, a step that leaves the
 * gesture half done, a step that ends it and a check of the resulting document, with the pointer
 * position, cursor and mouse help that go with it. The rows run through the CabinetGestures
 * fixture, and drag() builds those that are a plain left drag. RailPlacing drives the window
 * directly, for cases with several clicks or a question to answer. Coordinates are hundredths of a
 * millimetre, with Y growing downwards.
 */
#include "cabinet_editor/tools/rail_duct/rail_duct_drag.h"
#include "cabinet_editor/window/cabinet_cursors.h"
#include "cabinet_gesture.h"
#include "support/model/sample_symbols.h"
#include "support/widgets/ui.h"

namespace quimbel::mokran {

namespace {

using Cabinet = const TArmoire&;
using Step = std::function<void(CabinetGestures&)>;

// A level rail 200 mm long from (40, 100) mm, 35 mm high, with two symbols standing on it.
constexpr TPoint railCorner{4000, 10000};
constexpr int railLength = 20000;
constexpr int railHeight = 3500;
// On the rail's top edge, between the two symbols at either scale: Q1's second point is at 9600
// and Q2 starts at 16000 at full scale, 6600 and 11000 at half scale. The half-scale rail ends at
// 14000, so this point is on it too.
constexpr TPoint railTop{10000, railCorner.Y};
// 1000 below the top edge, so on the end of the 3500 high rail and not on its corner.
constexpr TPoint railRightEnd{railCorner.X + railLength, 11000};
// sampleRail() puts the label 400 above the corner; this point is 100 to the right of that
// position and 100 below it.
constexpr TPoint railLabel{railCorner.X + 100, railCorner.Y - 300};
constexpr TPoint ductCorner{4000, 20000};
constexpr int ductLength = 30000;
// The stretching row drags from here to X 0, which is 4000 left of the duct's own corner, so the
// length would turn negative if nothing limited it.
constexpr TPoint ductRightEnd{ductCorner.X + ductLength, 21000};
constexpr TPoint nothing{30000, 26000};

// The label's position is absolute, not relative to the rail: whoever changes Origine afterwards
// must move Champ.Pos as well.
TRail sampleRail(const QString& label, TPoint corner, int folio = 0)
{
    TRail rail(folio);
    rail.Origine = corner;
    rail.Dim.Longueur = railLength;
    rail.Dim.Hauteur = railHeight;
    rail.Champ.Text = label;
    rail.Champ.Visible = true;
    rail.Champ.Pos = {corner.X, corner.Y - 400};
    return rail;
}

// The margins differ, 4 mm on the left and 6 mm on the right, so that a join which took the wrong
// side's margin would give another gap.
TSymbole deviceWithMargins(const QString& name, int x)
{
    TSymbole device = sampleDevice(name, {x, 10800}, {x + 1600, 10800});
    device.VueArmoire.Dimension.Marge.G = 400;
    device.VueArmoire.Dimension.Marge.D = 600;
    return device;
}

/// At half scale the rail is drawn 100 mm long: both symbols must stand on that.
TArmoire railCabinet(double folioScale = 1.0, int firstX = 8000, int secondX = 16000)
{
    TArmoire cabinet;
    cabinet.ListFo.push_back(TFolioMK("Folio 1", "01", 0, twoBands));
    cabinet.folioMK(0).CalculerDimTravail();
    cabinet.folioMK(0).CalculerCadreRepere();
    cabinet.folioMK(0).Echelle.Facteur = folioScale;
    // The ID is set by hand so that PlacingARail can check that a new rail gets a different one.
    cabinet.ListR.push_back(sampleRail("R01", railCorner)).ID = 1;
    cabinet.ListS.push_back(deviceWithMargins("Q1", firstX));
    cabinet.ListS.push_back(deviceWithMargins("Q2", secondX));
    TGoulotte duct(0);
    duct.Origine = ductCorner;
    duct.Dim.Longueur = ductLength;
    cabinet.ListG.push_back(duct);
    return cabinet;
}

// The rail now ends at 4000 + 20000 / 2 = 14000. The default second symbol at 16000 would stand
// past it; at 11000 it reaches 12600 and still fits.
TArmoire halfScaleRailCabinet()
{
    return railCabinet(0.5, 5000, 11000);
}

void moveTool(CabinetGestures& user)
{
    user.run(Cmd::Move);
}

/// Pressed at `from`, dragged to `to`; the release ends it.
CabinetGesture drag(std::string name, TPoint from, TPoint to, Cursor cursor, MouseHelp help,
                    std::function<void(Cabinet)> expectResult)
{
    // The steps capture by value because they run long after drag() has returned and its
    // parameters are gone.
    const Step begin = [=](CabinetGestures& user) {
        user.press(from);
        user.moveTo(to);
    };
    const Step end = [=](CabinetGestures& user) { user.release(to); };
    return {std::move(name),
            [] { return railCabinet(); },
            moveTool,
            begin,
            end,
            std::move(expectResult),
            from,
            cursor,
            std::move(help)};
}

std::vector<CabinetGesture> railDuctGestures()
{
    const MouseHelp railEnd{.left = "Modifier la taille", .right = "Joindre les symboles"};
    const MouseHelp railSide{.left = "Déplacer   CTRL=Dép. H   ALT=Dép. V",
                             .right = "Joindre les symboles"};
    const MouseHelp ductEnd{.left = "Modifier la taille", .right = "Déplacer tout"};
    // Serves the duct row as well: the tool started by the row's setup decides what the click
    // places.
    const Step placeOneRail = [](CabinetGestures& user) { user.click(nothing); };
    return {
        drag("StretchingARailStopsAt10mm", railRightEnd, {railCorner.X + 200, 11000},
             CabinetCursor::RAIL_DIMH, railEnd,
             [](Cabinet c) {
                 // The pointer ends 200 from the rail's corner, which would be a length of 2 mm,
                 // so the limit takes over.
                 EXPECT_EQ(c.ListR[0].Dim.Longueur, shortestRailOrDuct);
                 EXPECT_EQ(c.ListR[0].Origine, railCorner);
                 EXPECT_EQ(c.ListS[1].Origine, TPoint(16000, 10800)) << "stretching carries none";
             }),
        drag("MovingARailCarriesItsSymbols", railTop, {railTop.X + 2000, railTop.Y + 4000},
             CabinetCursor::RAIL_DEP, railSide,
             [](Cabinet c) {
                 EXPECT_EQ(c.ListR[0].Origine, railCorner + TPoint(2000, 4000));
                 // Both symbols shift by the rail's own (2000, 4000): Q1 goes from (8000, 10800)
                 // to (10000, 14800).
                 EXPECT_EQ(c.ListS[0].Origine, TPoint(10000, 14800));
                 EXPECT_EQ(c.ListS[1].Origine, TPoint(18000, 14800));
             }),
        drag("StretchingADuctStopsAt10mm", ductRightEnd, {ductCorner.X - 4000, 21000},
             CabinetCursor::GOUL_DIMH, ductEnd,
             [](Cabinet c) { EXPECT_EQ(c.ListG[0].Dim.Longueur, shortestRailOrDuct); }),
        {"ARightDragMovesADuct", [] { return railCabinet(); }, moveTool,
         [](CabinetGestures& user) {
             // Pressed at the same point as the stretching row above; only the button differs. The
             // release must name the right button too, or the drag would not be ended by the
             // button that began it.
             user.press(ductRightEnd, Qt::RightButton);
             user.moveTo(ductRightEnd + TPoint(0, 2000));
         },
         [](CabinetGestures& user) {
             user.release(ductRightEnd + TPoint(0, 2000), Qt::RightButton);
         },
         [](Cabinet c) {
             EXPECT_EQ(c.ListG[0].Origine, ductCorner + TPoint(0, 2000));
             EXPECT_EQ(c.ListG[0].Dim.Longueur, ductLength) << "by an end, and yet not stretched";
         },
         ductRightEnd, CabinetCursor::GOUL_DIMH, ductEnd},
        drag("MovingARailLabel", railLabel, {railLabel.X + 4000, railLabel.Y - 2000},
             CabinetCursor::RAIL_CHAMP, {.left = "Déplacer"},
             [](Cabinet c) {
                 // The label moves by (4000, -2000) from its place 400 above the corner, hence
                 // 2400 above it, while the rail stays put.
                 EXPECT_EQ(c.ListR[0].Champ.Pos, TPoint(railCorner.X + 4000, railCorner.Y - 2400));
                 EXPECT_EQ(c.ListR[0].Origine, railCorner);
             }),
        {"JoiningSymbolsWithMarginsAtHalfScale", halfScaleRailCabinet, Step(moveTool),
         pointAt(railTop),
         [](CabinetGestures& user) {
             // The choice is registered before the right click, since that click is what opens the
             // menu.
             test::expectMenu("Joindre les symboles ( X+Y - Avec marges )");
             user.rightClick(railTop);
         },
         [](Cabinet c) {
             const TSymbole& left = c.ListS[0];
             const TSymbole& right = c.ListS[1];
             // The gap is the left symbol's right margin plus the right symbol's left margin, 600
             // + 400, halved by the folio's scale to 500.
             const int halfMargins = (600 + 400) / 2;
             EXPECT_EQ(right.CalculerTaille(false).Xmin,
                       left.CalculerTaille(false).Xmax + halfMargins);
             // 3500 / 4 = 875, so both symbols come down from Y 10800 to 10875, the middle of a
             // rail drawn 1750 high.
             const int axisY = railCorner.Y + railHeight / 4; // Half of the half-scale height.
             EXPECT_EQ(left.Origine.Y, axisY);
             EXPECT_EQ(right.Origine.Y, axisY);
         },
         railTop, CabinetCursor::RAIL_DEP, railSide},
        {"PlacingARail",
         [] { return railCabinet(); },
         [](CabinetGestures& user) {
             test::expectDialog("Dlg113", [](test::Ui& ui) { ui.ok(); });
             user.run(Cmd::Rail);
         },
         pointAt(nothing),
         placeOneRail,
         [](Cabinet c) {
             // An ASSERT, because the lines below index the second rail and must not run without
             // it.
             ASSERT_EQ(c.ListR.size(), 2);
             EXPECT_EQ(c.ListR[1].Origine, nothing);
             EXPECT_NE(c.ListR[1].ID, c.ListR[0].ID);
         },
         nothing,
         Cursor::Arrow,
         {.left = "Nouveau rail", .right = "Tourner de 90°", .escape = "Fin"}},
        {"PlacingADuct",
         [] { return railCabinet(); },
         [](CabinetGestures& user) {
             test::expectDialog("Dlg103", [](test::Ui& ui) { ui.ok(); });
             user.run(Cmd::Duct);
         },
         pointAt(nothing),
         placeOneRail,
         [](Cabinet c) {
             ASSERT_EQ(c.ListG.size(), 2);
             EXPECT_EQ(c.ListG[1].Origine, nothing);
         },
         nothing,
         Cursor::Arrow,
         {.left = "Nouvelle goulotte", .right = "Tourner de 90°", .escape = "Fin"}},
    };
}

} // namespace

// CabinetGestures is instantiated with other rows elsewhere in these tests, so each instantiation
// needs a prefix of its own.
INSTANTIATE_TEST_SUITE_P(RailsAndDucts, CabinetGestures, testing::ValuesIn(railDuctGestures()),
                         rowName);

class RailPlacing : public MokranTest {};

TEST_F(RailPlacing, RailsAfterOneNamedInTheDialogAreNumberedAfterTheCabinetsRails)
{
    TArmoire fourRails = railCabinet();
    // Adds R02, R03 and R04 to R01. They share one corner, well away from the clicks below; only
    // how many there are and their labels matter here.
    for (int extra = 0; extra < 3; ++extra)
        fourRails.ListR.push_back(sampleRail("R0" + QString::number(extra + 2), {4000, 40000}));
    open(std::move(fourRails));
    test::expectDialog("Dlg113", [](test::Ui& ui) { ui.type("Edit1", "MAIN").ok(); });
    run(Cmd::Rail);
    // The dialog is answered once and the tool then places a rail at each click, without another
    // run of the command.
    for (const int y : {30000, 34000, 38000})
        click({40000, y});

    ASSERT_EQ(cabinet().ListR.size(), 7);
    EXPECT_EQ(cabinet().ListR[4].Champ.Text, "MAIN");
    // MAIN is the fifth rail and uses up that number although it does not show it, so the next
    // rail is R06 and not R05.
    EXPECT_EQ(cabinet().ListR[5].Champ.Text, "R06");
    EXPECT_EQ(cabinet().ListR[6].Champ.Text, "R07");
}

TEST_F(RailPlacing, ARailOnAReservedZoneIsPlacedOnlyWhenTheUserGoesOn)
{
    TArmoire zoned = railCabinet();
    TZoneReserve zone(0);
    // The zone covers X 36000 to 60000 and Y 28000 to 40000, so a rail placed at (40000, 30000)
    // starts inside it.
    zone.A1 = {36000, 28000};
    zone.A2 = {60000, 40000};
    zoned.ListZr.push_back(zone);
    open(std::move(zoned));
    test::expectDialog("Dlg113", [](test::Ui& ui) { ui.ok(); });
    run(Cmd::Rail);

    test::expectMessage("Ce rail va être posé sur une zone de réserve.", Answer::No);
    click({40000, 30000});
    EXPECT_EQ(cabinet().ListR.size(), 1);
    EXPECT_FALSE(window().history().canUndo());

    // After No the tool is still placing: the same click, without a new Cmd::Rail, asks the
    // question again.
    test::expectMessage("Ce rail va être posé sur une zone de réserve.", Answer::Yes);
    click({40000, 30000});
    EXPECT_EQ(cabinet().ListR.size(), 2);
}

} // namespace quimbel::mokran
