/*
 * Rows for moving, stretching, deleting and placing rails and ducts, followed by tests of placing
 * several rails and of placing one on a reserved zone. All gesture rows start from one sample
 * cabinet, at full or half scale, and grab it at the named points below, so a change to the
 * sample's sizes must keep those points on their edges. Dialogs, menus and messages are announced
 * before the action that opens them. Checks compare positions with the sample's constants.
 */
#include "cabinet_editor/tools/rail_duct/rail_duct_drag.h"
#include "cabinet_editor/window/cabinet_cursors.h"
#include "gesture.h"
#include "support/model/sample_symbols.h"
#include "support/widgets/ui.h"

namespace quimbel::mokran {

namespace {

using Cabinet = const TArmoire&;
using Step = std::function<void(Gestures&)>;

// A level rail 200 mm long from (40, 100) mm, 35 mm high, with two symbols standing on it, and
// a duct below.
constexpr TPoint railCorner{4000, 10000};
constexpr int railLength = 20000;
constexpr int railHeight = 3500;
// On the top edge, between the ends at X 4000 and 24000, so a drag from here moves the rail and
// does not stretch it.
constexpr TPoint railTop{10000, railCorner.Y};
// On the right edge at (24000, 11000), 1000 below the top corner and well inside the height of
// 3500.
constexpr TPoint railRightEnd{railCorner.X + railLength, 11000};
// The label is anchored at (4000, 9600) by sampleRail; this point is 100 right of that and 100
// below it, on the text.
constexpr TPoint railLabel{railCorner.X + 100, railCorner.Y - 300};
constexpr TPoint ductCorner{4000, 20000};
constexpr int ductLength = 30000;
constexpr TPoint ductTop{ductCorner.X + 2000, ductCorner.Y};
constexpr TPoint ductRightEnd{ductCorner.X + ductLength, 21000};
// Clear of the sample: right of the rail's end at 24000 and 6000 below the duct's top edge.
constexpr TPoint nothing{30000, 26000};

TRail sampleRail(const QString& label, TPoint corner)
{
    TRail rail(0);
    rail.Origine = corner;
    rail.Dim.Longueur = railLength;
    rail.Dim.Hauteur = railHeight;
    rail.Champ.Text = label;
    rail.Champ.Visible = true;
    // The label sits 400 above the corner. `railLabel` depends on this distance.
    rail.Champ.Pos = {corner.X, corner.Y - 400};
    return rail;
}

TSymbole deviceWithMargins(const QString& name, int x)
{
    // Y 10800 falls within the rail's height at both scales: 10000 to 13500 at full scale, 10000
    // to 11750 at half.
    TSymbole device = sampleDevice(name, {x, 10800}, {x + samplePinSpan, 10800});
    // The margins differ, so that mixing up left and right would show in the gap between two
    // joined symbols.
    device.VueArmoire.Dimension.Marge.G = 400;
    device.VueArmoire.Dimension.Marge.D = 600;
    return device;
}

/// At half scale the rail is drawn 100 mm long: both symbols must stand on that.
TArmoire railCabinet(double folioScale = 1.0, int firstX = 8000, int secondX = 16000)
{
    TArmoire cabinet;
    // The folio must be in the list before folioMK(0) can be used to compute its work area and set
    // its scale.
    cabinet.ListFo.push_back(TFolioMK("Folio 1", "01", 0, twoBands));
    cabinet.folioMK(0).CalculerDimTravail();
    cabinet.folioMK(0).CalculerCadreRepere();
    cabinet.folioMK(0).Echelle.Facteur = folioScale;
    // push_back returns the stored rail, so the ID is set on the cabinet's copy. A newly placed
    // rail must get a different one.
    cabinet.ListR.push_back(sampleRail("R01", railCorner)).ID = 1;
    cabinet.ListS.push_back(deviceWithMargins("Q1", firstX));
    cabinet.ListS.push_back(deviceWithMargins("Q2", secondX));
    TGoulotte duct(0);
    duct.Origine = ductCorner;
    duct.Dim.Longueur = ductLength;
    cabinet.ListG.push_back(duct);
    return cabinet;
}

TArmoire fullScaleCabinet()
{
    return railCabinet();
}

TArmoire halfScaleCabinet()
{
    // At half scale the rail is drawn from X 4000 to 14000. The default second symbol at 16000
    // would stand beyond its end, hence 5000 and 11000.
    return railCabinet(0.5, 5000, 11000);
}

// Makes a begin step. `prepare` goes first because the rail and duct tools open their dialog as
// soon as they are chosen.
Step chosen(Cmd tool, TPoint at, std::function<void()> prepare = {})
{
    return [=](Gestures& user) {
        if (prepare)
            prepare();
        user.run(tool);
        user.moveTo(at);
    };
}

Step clickAt(TPoint at)
{
    return [at](Gestures& user) { user.click(at); };
}

void railDialog()
{
    test::expectDialog("Dlg113", [](test::Ui& ui) { ui.ok(); });
}

void ductDialog()
{
    test::expectDialog("Dlg103", [](test::Ui& ui) { ui.ok(); });
}

std::vector<Gesture> railDuctGestures()
{
    // The first row pulls the right end from 24000 back to 4200, which would leave a length of
    // 200, or 2 mm, so the lower limit applies instead.
    return {
        dragGesture("StretchingARailStopsAt10mm", fullScaleCabinet, railRightEnd,
                    {railCorner.X + 200, 11000},
                    [](Cabinet c) {
                        EXPECT_EQ(c.ListR[0].Dim.Longueur, shortestRailOrDuct);
                        EXPECT_EQ(c.ListR[0].Origine, railCorner);
                        // Q2 keeps its place even though the shortened rail no longer reaches it.
                        EXPECT_EQ(c.ListS[1].Origine, TPoint(16000, 10800))
                            << "a stretch carries none";
                    }),
        dragGesture("MovingARailCarriesItsSymbols", fullScaleCabinet, railTop,
                    {railTop.X + 2000, railTop.Y + 4000},
                    [](Cabinet c) {
                        // The drag is (2000, 4000), and both symbols shift by the same amount: Q1
                        // from (8000, 10800) to (10000, 14800).
                        EXPECT_EQ(c.ListR[0].Origine, railCorner + TPoint(2000, 4000));
                        EXPECT_EQ(c.ListS[0].Origine, TPoint(10000, 14800));
                        EXPECT_EQ(c.ListS[1].Origine, TPoint(18000, 14800));
                    }),
        dragGesture("StretchingADuctStopsAt10mm", fullScaleCabinet, ductRightEnd,
                    {ductCorner.X - 4000, 21000},
                    [](Cabinet c) { EXPECT_EQ(c.ListG[0].Dim.Longueur, shortestRailOrDuct); }),
        dragGesture(
            "ARightDragMovesADuct", fullScaleCabinet, ductTop, ductTop + TPoint(0, 2000),
            [](Cabinet c) { EXPECT_EQ(c.ListG[0].Origine, ductCorner + TPoint(0, 2000)); },
            Qt::RightButton),
        dragGesture("MovingARailLabel", fullScaleCabinet, railLabel,
                    {railLabel.X + 4000, railLabel.Y - 2000},
                    [](Cabinet c) {
                        // The drag of (4000, -2000) takes the label from (4000, 9600) to (8000,
                        // 7600), which is 2400 above the corner.
                        EXPECT_EQ(c.ListR[0].Champ.Pos,
                                  TPoint(railCorner.X + 4000, railCorner.Y - 2400));
                        EXPECT_EQ(c.ListR[0].Origine, railCorner);
                    }),
        {"JoiningSymbolsWithMarginsAtHalfScale", halfScaleCabinet, chosen(Cmd::Move, railTop),
         [](Gestures& user) {
             // The menu belongs to the click in end; begin just brings the pointer over the rail,
             // so Escape is tested without a menu.
             test::expectMenu("Joindre les symboles ( X+Y - Avec marges )");
             user.rightClick(railTop);
         },
         [](Cabinet c) {
             const TSymbole& left = c.ListS[0];
             const TSymbole& right = c.ListS[1];
             // Q1's right margin of 600 and Q2's left margin of 400 make 1000 at full scale, drawn
             // as 500 here.
             const int halfMargins = (600 + 400) / 2;
             EXPECT_EQ(right.CalculerTaille(false).Xmin,
                       left.CalculerTaille(false).Xmax + halfMargins);
             // 10000 + 3500 / 4 is 10875. The symbols start at 10800, so joining has to move them
             // down to the rail's axis as well as along it.
             const int axisY = railCorner.Y + railHeight / 4; // Half of the half-scale height.
             EXPECT_EQ(left.Origine.Y, axisY);
             EXPECT_EQ(right.Origine.Y, axisY);
         }},
        {"DeletingARailWithItsSymbols", fullScaleCabinet, chosen(Cmd::Delete, railTop),
         [](Gestures& user) {
             test::expectMenu("Supprimer le rail et les symboles");
             user.click(railTop);
         },
         [](Cabinet c) {
             EXPECT_TRUE(c.ListR.empty());
             EXPECT_TRUE(c.ListS.empty());
             // The duct is not on the rail and must survive.
             EXPECT_EQ(c.ListG.size(), 1);
         }},
        {"DeletingADuct", fullScaleCabinet, chosen(Cmd::Delete, ductTop), clickAt(ductTop),
         [](Cabinet c) {
             EXPECT_TRUE(c.ListG.empty());
             EXPECT_EQ(c.ListR.size(), 1);
         }},
        {"PlacingARail", fullScaleCabinet, chosen(Cmd::Rail, nothing, railDialog), clickAt(nothing),
         [](Cabinet c) {
             ASSERT_EQ(c.ListR.size(), 2);
             EXPECT_EQ(c.ListR[1].Origine, nothing);
             EXPECT_NE(c.ListR[1].ID, c.ListR[0].ID);
         }},
        {"PlacingADuct", fullScaleCabinet, chosen(Cmd::Duct, nothing, ductDialog), clickAt(nothing),
         [](Cabinet c) {
             ASSERT_EQ(c.ListG.size(), 2);
             EXPECT_EQ(c.ListG[1].Origine, nothing);
         }},
    };
}

std::vector<Hover> railDuctHovers()
{
    const auto row = [](std::string name, Cmd tool, TPoint at, Cursor cursor, MouseHelp help,
                        std::function<void()> prepare = {}) {
        return Hover{std::move(name), tool, at, cursor, help.text(), fullScaleCabinet, prepare};
    };
    using C = CabinetCursor;
    // One rail answers differently by the spot: RAIL_DIMH at its end, RAIL_DEP on its side,
    // RAIL_CHAMP on its label. The delete tool shows the same RAIL_DEP on the side, so there the
    // help text tells the two tools apart.
    return {
        row("RailEnd", Cmd::Move, railRightEnd, C::RAIL_DIMH,
            {"Modifier la taille", "Joindre les symboles"}),
        row("RailSide", Cmd::Move, railTop, C::RAIL_DEP,
            {"Déplacer   CTRL=Dép. H   ALT=Dép. V", "Joindre les symboles"}),
        row("RailLabel", Cmd::Move, railLabel, C::RAIL_CHAMP, {"Déplacer"}),
        row("DuctEnd", Cmd::Move, ductRightEnd, C::GOUL_DIMH,
            {"Modifier la taille", "Déplacer tout"}),
        row("DeletingARail", Cmd::Delete, railTop, C::RAIL_DEP, {"Supprimer le rail"}),
        row("DeletingADuct", Cmd::Delete, ductTop, C::GOUL_DEP, {"Supprimer la goulotte"}),
        row("PlacingRails", Cmd::Rail, nothing, Cursor::Arrow,
            {"Nouveau rail", "Tourner de 90°", "Fin"}, railDialog),
        row("PlacingDucts", Cmd::Duct, nothing, Cursor::Arrow,
            {"Nouvelle goulotte", "Tourner de 90°", "Fin"}, ductDialog),
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(RailsAndDucts, Gestures, testing::ValuesIn(railDuctGestures()),
                         gestureName);
INSTANTIATE_TEST_SUITE_P(RailsAndDucts, Hovers, testing::ValuesIn(railDuctHovers()), hoverName);

class RailPlacing : public MokranTest {};

TEST_F(RailPlacing, RailsAfterOneNamedInTheDialogAreNumberedAfterTheCabinetsRails)
{
    // The sample's R01 and the loop's R02, R03 and R04 make four rails.
    TArmoire fourRails = fullScaleCabinet();
    for (int extra = 0; extra < 3; ++extra)
        fourRails.ListR.push_back(sampleRail("R0" + QString::number(extra + 2), {4000, 40000}));
    open(std::move(fourRails));
    // One dialog is announced for three clicks: the name typed goes to the first rail, and the
    // later ones are numbered without asking.
    test::expectDialog("Dlg113", [](test::Ui& ui) { ui.type("Edit1", "MAIN").ok(); });
    run(Cmd::Rail);
    for (const int y : {30000, 34000, 38000})
        click({40000, y});

    ASSERT_EQ(cabinet().ListR.size(), 7);
    // MAIN counts as the fifth rail although its name holds no number, so the next is R06 and no
    // R05 appears.
    EXPECT_EQ(cabinet().ListR[4].Champ.Text, "MAIN");
    EXPECT_EQ(cabinet().ListR[5].Champ.Text, "R06");
    EXPECT_EQ(cabinet().ListR[6].Champ.Text, "R07");
}

TEST_F(RailPlacing, ARailOnAReservedZoneIsPlacedOnlyWhenTheUserGoesOn)
{
    TArmoire zoned = fullScaleCabinet();
    TZoneReserve zone(0);
    // The zone spans X 36000 to 60000 and Y 28000 to 40000, so a click at (40000, 30000) starts
    // the rail inside it.
    zone.A1 = {36000, 28000};
    zone.A2 = {60000, 40000};
    zoned.ListZr.push_back(zone);
    open(std::move(zoned));
    railDialog();
    run(Cmd::Rail);

    test::expectMessage("Ce rail va être posé sur une zone de réserve.", Answer::No);
    click({40000, 30000});
    EXPECT_EQ(cabinet().ListR.size(), 1);
    // A refusal must leave no empty undo step behind.
    EXPECT_FALSE(window().history().canUndo());

    // The tool is not chosen again: after No it still holds the rail, and the same click asks the
    // question anew.
    test::expectMessage("Ce rail va être posé sur une zone de réserve.", Answer::Yes);
    click({40000, 30000});
    EXPECT_EQ(cabinet().ListR.size(), 2);
}

} // namespace quimbel::mokran
