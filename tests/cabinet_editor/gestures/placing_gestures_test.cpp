/*
 * A symbol prepared in advance is hung on the pointer with placePreparedSymbol and put down by a
 * click, in one table row and several direct tests. All use deviceCabinet, which holds one device
 * and one reserved zone well away from it. The tests cover the two obstacles, a pin clash that
 * refuses the place and a reserved zone that asks first, and the undo step a placement leaves.
 */
#include "cabinet_editor/tools/placing/cabinet_placing.h"
#include "cabinet_gesture.h"
#include "support/model/sample_symbols.h"

namespace quimbel::mokran {

namespace {

// A device lies level with its pins at `placedPin` and 16 mm to its right.
constexpr TPoint placedPin{10000, 10000};
// Free of pins but not of the zone: deviceCabinet centres its reserved zone here, from 26000 to
// 34000 on both axes.
constexpr TPoint freePlace{30000, 30000};
constexpr int snapStep = 200;

TSymbole levelDevice(const QString& name, TPoint firstPin)
{
    return sampleDevice(name, firstPin, firstPin + TPoint(samplePinSpan, 0));
}

TArmoire deviceCabinet()
{
    TArmoire cabinet;
    // The folio must be in the list before folioMK(0) can be asked to work out its dimensions.
    cabinet.ListFo.push_back(TFolioMK("Folio 1", "01", 0, twoBands));
    cabinet.folioMK(0).CalculerDimTravail();
    cabinet.folioMK(0).CalculerCadreRepere();
    cabinet.ListS.push_back(levelDevice("Q1", placedPin));
    TZoneReserve zone(0);
    zone.A1 = freePlace - TPoint(4000, 4000);
    zone.A2 = freePlace + TPoint(4000, 4000);
    cabinet.ListZr.push_back(zone);
    return cabinet;
}

void placingQ2(CabinetGestures& user)
{
    // The position given is the origin, since the click decides where the symbol lands.
    placePreparedSymbol(user.window(), levelDevice("Q2", {}));
}

std::vector<CabinetGesture> placingGestures()
{
    // Level with Q1 in X but 10000 lower, and above the zone's top at 26000, so neither obstacle
    // applies.
    constexpr TPoint below{10000, 20000};
    return {
        {"PlacingAPreparedSymbol",
         deviceCabinet,
         placingQ2,
         [=](CabinetGestures& user) { user.moveTo(below); },
         [=](CabinetGestures& user) { user.click(below); },
         [=](const TArmoire& c) {
             ASSERT_EQ(c.ListS.size(), 2);
             EXPECT_EQ(c.ListS[1].Champ[1].Text, "Q2") << "a prepared symbol keeps its tag";
             EXPECT_EQ(c.ListS[1].Origine, below);
         },
         below,
         Cursor::Arrow,
         {.left = "Placer", .right = "Tourner de 90° \\ M,m:Mirroir H ou V", .escape = "Fin"}},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Symbols, CabinetGestures, testing::ValuesIn(placingGestures()), rowName);

class SymbolPlacing : public MokranTest {};

TEST_F(SymbolPlacing, APinOnAnotherPinIsRefusedAndOneSnapStepAwayIsPlaced)
{
    open(deviceCabinet());
    placePreparedSymbol(window(), levelDevice("Q2", {}));
    // Puts Q2's first pin exactly on Q1's second.
    const TPoint onSecondPin = placedPin + TPoint(samplePinSpan, 0);
    moveTo(onSecondPin);
    click(onSecondPin);
    EXPECT_EQ(cabinet().ListS.size(), 1);
    EXPECT_EQ(statusText(), "Juxtaposition du symbole");
    // A refusal leaves no undo step, and the symbol stays on the pointer: the next click places it
    // without preparing it again.
    EXPECT_FALSE(window().history().canUndo());

    const TPoint oneStepAway = onSecondPin + TPoint(snapStep, 0);
    moveTo(oneStepAway);
    click(oneStepAway);
    ASSERT_EQ(cabinet().ListS.size(), 2);
    EXPECT_EQ(cabinet().ListS[1].Origine, oneStepAway);
}

TEST_F(SymbolPlacing, ASymbolDroppedOnAReservedZoneWaitsForTheUsersAnswer)
{
    open(deviceCabinet());
    placePreparedSymbol(window(), levelDevice("Q2", {}));
    moveTo(freePlace);

    // One expectation answers one question. After No the symbol is still carried, so the second
    // click asks again and needs its own answer.
    test::expectMessage("Ce symbole va être posé sur une zone de réserve.", Answer::No);
    click(freePlace);
    EXPECT_EQ(cabinet().ListS.size(), 1);
    EXPECT_FALSE(window().history().canUndo());

    test::expectMessage("Ce symbole va être posé sur une zone de réserve.", Answer::Yes);
    click(freePlace);
    EXPECT_EQ(cabinet().ListS.size(), 2);
}

TEST_F(SymbolPlacing, APlaceRefusedForItsPinsAsksNothingAboutAReservedZone)
{
    TArmoire zoned = deviceCabinet();
    // The zone now surrounds Q1's first pin by 4000 on every side, so a place can clash with a pin
    // inside a reserved zone. The pins have to be checked first.
    zoned.ListZr[0].A1 = placedPin - TPoint(4000, 4000);
    zoned.ListZr[0].A2 = placedPin + TPoint(4000, 4000);
    open(std::move(zoned));
    placePreparedSymbol(window(), levelDevice("Q2", {}));
    const TPoint onSecondPin = placedPin + TPoint(samplePinSpan, 0);
    moveTo(onSecondPin);
    click(onSecondPin); // No question is expected: an unexpected one fails the test.

    EXPECT_EQ(statusText(), "Juxtaposition du symbole");
    EXPECT_EQ(cabinet().ListS.size(), 1);
}

TEST_F(SymbolPlacing, APlacedSymbolIsSettledWithinItsUndoStep)
{
    open(deviceCabinet());
    // The callback receives the cabinet and the placed symbol, and here writes to Q1, which was
    // there before.
    placePreparedSymbol(window(), levelDevice("Q2", {}), [](TArmoire& c, const TSymbole& placed) {
        c.ListS[0].Champ[2].Text = "beside " + placed.Champ[1].Text;
    });
    moveTo({10000, 20000});
    click({10000, 20000});
    EXPECT_EQ(cabinet().ListS[0].Champ[2].Text, "beside Q2");

    // A single undo takes back both the new symbol and the text written on Q1, which shows that
    // they share one step.
    run(Cmd::Undo);
    EXPECT_EQ(cabinet().ListS.size(), 1);
    EXPECT_TRUE(cabinet().ListS[0].Champ[2].Text.isEmpty());
}

} // namespace quimbel::mokran
