/*
 * Places a symbol handed over ready-made instead of picked from a palette. placePreparedSymbol
 * puts it on the pointer, a click sets it down, and an optional callback may then change the
 * cabinet within the same undo step. The tests cover that shared step and a place that is refused.
 */
#include "cabinet_editor/tools/placing/cabinet_placing.h"
#include "gesture.h"
#include "support/model/sample_symbols.h"

namespace quimbel::mokran {

namespace {

constexpr TPoint listedSymbolPlace{10000, 20000};

TSymbole listedDevice()
{
    // Two pins on a level line, the first at the origin.
    return sampleDevice("Q2", {}, {samplePinSpan, 0});
}

} // namespace

class PreparedSymbol : public MokranTest {};

TEST_F(PreparedSymbol, KeepsItsTagAndIsSettledWithinItsUndoStep)
{
    open();
    // The callback gets the placed symbol, so the text it records proves that the tag Q2 was
    // already there.
    placePreparedSymbol(window(), listedDevice(), [](TArmoire& c, const TSymbole& placed) {
        c.ListMkli.push_back({}).Champ.T1 = "placed " + placed.Champ[1].Text;
    });
    moveTo(listedSymbolPlace);
    EXPECT_EQ(statusText(),
              MouseHelp({"Placer", "Tourner de 90° \\ M,m:Mirroir H ou V", "Fin"}).text());
    click(listedSymbolPlace);

    ASSERT_EQ(cabinet().ListS.size(), 1);
    EXPECT_EQ(cabinet().ListS[0].Champ[1].Text, "Q2");
    EXPECT_EQ(cabinet().ListS[0].Origine, listedSymbolPlace);
    ASSERT_EQ(cabinet().ListMkli.size(), 1);
    EXPECT_EQ(cabinet().ListMkli[0].Champ.T1, "placed Q2");

    run(Cmd::Undo);
    EXPECT_TRUE(cabinet().ListS.empty());
    EXPECT_TRUE(cabinet().ListMkli.empty()) << "one step for both";
}

TEST_F(PreparedSymbol, APlaceRefusedForItsPinsAsksNothingAboutAReservedZone)
{
    // Q1 has its second pin one span right of the origin, exactly where the click below puts the
    // new symbol. The zone lies around them, so a zone question could come up if the pins were not
    // checked first.
    TArmoire zoned;
    zoned.ListS.push_back(listedDevice()).Champ[1].Text = "Q1";
    TZoneReserve zone(0);
    zone.A1 = {-4000, -4000};
    zone.A2 = {4000, 4000};
    zoned.ListZr.push_back(zone);
    open(std::move(zoned));
    placePreparedSymbol(window(), listedDevice());
    moveTo({samplePinSpan, 0});
    click({samplePinSpan, 0}); // No question is expected: an unexpected one fails the test.

    EXPECT_EQ(statusText(), "Juxtaposition du symbole");
    // Q1 alone remains.
    EXPECT_EQ(cabinet().ListS.size(), 1);
}

} // namespace quimbel::mokran
