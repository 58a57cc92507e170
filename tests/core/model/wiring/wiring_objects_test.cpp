/*
 * Checks the wiring records one at a time: their line format, the geometry of wires, the sorting
 * and indexing of wire lists, and the behaviour of junctions, folio references, cable entries and
 * core notation. The line tests read text into a record and write it back, with shorter old lines
 * showing which defaults fill in. The sorting and indexing tests pass pointers into a fixed vector
 * and compare ranks, so that vector has to outlive the lists and stay where it is in memory.
 */
#include "core/foundation/line_format/line_writer.h"
#include "core/model/wiring/cable_entry.h"
#include "core/model/wiring/core_notation.h"
#include "core/model/wiring/folio_reference.h"
#include "core/model/wiring/junction.h"
#include "core/model/wiring/wire.h"
#include "core/model/wiring/wire_number.h"
#include "core/model/wiring/wires/wire_index.h"
#include "core/model/wiring/wires/wire_selection.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

template <typename Record>
void expectRoundTrip(const QString& line)
{
    // A line has to be in the complete current form to pass, since defaults filled in while
    // reading would show up in the written text.
    EXPECT_EQ(toLine(fromLine<Record>(line)), line);
}

TEST(WiringLines, ComeBackAsTheyWereRead)
{
    expectRoundTrip<TFilBus>("1·2·3·4·5·1·25·255·6·Phase·10·20·30·40·0·");
    expectRoundTrip<TJonction>("1·2·3·20·16·1·255·0·");
    expectRoundTrip<TNumero>("1·2·L1·3·2·Arial·250·90·255·1·6·0·");
    expectRoundTrip<TRenvoiFolio>(
        "0·2·1·2·3·4·1·0·2·3·a·b·7·8·Arial·250·0·0·0·2·255·1·KM1·1·5·6·0·M1·0·7·8·1·0·");
    expectRoundTrip<TEntreCable>("1·2·3·4·X1·1·2·400·11·3·255·30·5·6·Arial·250·90·0·0·0·0·");
    EXPECT_THROW(fromLine<TJonction>(u"1·2·3·20·17·"), FormatError);
    // Eight fields, one fewer than the shortest wire line that the next test accepts.
    EXPECT_THROW(fromLine<TFilBus>(u"1·2·3·4·5·1·25·255·"), FormatError);
}

TEST(WiringLines, OldFormsTakeTheirDefaults)
{
    T30CaracFil types;
    types[2] = {"Commande", 25, clRed, TStyloStyle::pSolid, {}};
    types[8] = {"Trop loin", 30, clRed, TStyloStyle::pSolid, {}};
    const auto designation = [&](QStringView text) {
        LineReader line(text);
        return TFilBus::read(line, types, {}).Designation;
    };
    // A line without a name borrows the designation of a matching type: width 25 finds types[2].
    // Width 30 is that of types[8], which is not taken, and a sixth field of 0 instead of 1 finds
    // nothing either.
    EXPECT_EQ(designation(u"0·0·9·0·0·1·25·255·0·0·"), "Commande");
    EXPECT_EQ(designation(u"0·0·9·0·0·1·30·255·0·"), "");
    EXPECT_EQ(designation(u"0·0·9·0·0·0·25·255·0·"), "");

    // The sixth value, 2, is not kept: the line is written with three zeros after the 7.
    EXPECT_EQ(toLine(fromLine<TJonction>(u"1·2·3·20·7·2·")), "1·2·3·20·7·0·0·0·");
    EXPECT_EQ(fromLine<TNumero>(u"1·2·L1·3·2·Arial·250·90·255·1·6·").AlignH, alignLeft);
    EXPECT_EQ(toLine(fromLine<TRenvoiFolio>(u"0·2·1·2·3·4·1·0·2·3·a·b·7·8·Arial·250·0·0·0·0·")),
              "0·2·1·2·3·4·1·0·2·3·a·b·7·8·Arial·250·0·0·0·0·255·0··1·0·0·0··1·0·0·0·0·");
    LineReader entry(u"1·2·3·4·X1·1·2·4·0·");
    // The old size 4 becomes 400, and clRed, handed in by the caller, is written as 255.
    EXPECT_EQ(toLine(TEntreCable::read(entry, clRed)),
              "1·2·3·4·X1·1·2·400·0·0·255·20·0·0·Arial·300·0·0·0·1·0·");
}

TEST(Wire, HoldsPointsOnlyAlongAxesAndDiagonals)
{
    EXPECT_TRUE(TFilBus({0, 0}, {400, -400}, 0).PointSurHV({100, -100}));
    EXPECT_FALSE(TFilBus({0, 0}, {400, -400}, 0).PointSurHV({100, -200}));
    // (200, 100) does lie on this wire, but a slope of one half is neither an axis nor a diagonal.
    EXPECT_FALSE(TFilBus({0, 0}, {400, 200}, 0).PointSurHV({200, 100}));
}

TEST(Wire, MeetsOthersEvenInLine)
{
    const TFilBus diagonal({0, 0}, {400, 400}, 0);
    EXPECT_EQ(diagonal.LiaisonAvec(TFilBus({0, 400}, {400, 0}, 0)), TPoint(200, 200));
    // The two overlap from 300 to 400, and the point returned is the end of the wire that was
    // asked.
    EXPECT_EQ(diagonal.LiaisonAvec(TFilBus({300, 300}, {900, 900}, 0)), TPoint(400, 400));
    EXPECT_FALSE(diagonal.LiaisonAvec(TFilBus({500, 500}, {900, 900}, 0)));
    EXPECT_FALSE(diagonal.LiaisonAvec(TFilBus({0, 100}, {400, 500}, 0)));
}

TEST(Wire, ProposesPlacesFromItsMiddleOutward)
{
    const TFilBus wire({0, 0}, {1000, 0}, 0);
    std::vector<int> places;
    // The number of places found so far serves as the next attempt. The offsets from the middle
    // are 200, then 400, to either side; after that nothing is proposed and the loop ends.
    while (const auto place = wire.PositionPropose(int(places.size())))
        places.push_back(place->X);
    EXPECT_EQ(places, (std::vector{500, 700, 300, 900, 100}));
}

TEST(WireOrder, SortsByEachKeyKeepingTheListOrderOfEqualOnesAndOnlyTheWiresAsked)
{
    const std::vector<TFilBus> drawn{
        {{0, 0}, {100, 0}, 2},  {{50, 10}, {50, 90}, 1}, {{50, 10}, {150, 10}, 1},
        {{0, 40}, {0, 120}, 1}, {{0, 0}, {0, 100}, 2},
    };
    const auto ranks = [&](WireOrder order, std::optional<int> onlyFolio = {}) {
        Wires wires;
        for (const TFilBus& wire : drawn)
            wires.push_back(&wire);
        if (onlyFolio)
            sortWires(wires, order, [&](const TFilBus& wire) { return wire.Folio == *onlyFolio; });
        else
            sortWires(wires, order);
        std::vector<std::ptrdiff_t> found;
        for (const TFilBus* wire : wires)
            found.push_back(wire - drawn.data());
        return found;
    };
    using Ranks = std::vector<std::ptrdiff_t>;
    EXPECT_EQ(ranks(WireOrder::FolioThenLeft), (Ranks{3, 1, 2, 0, 4}));
    EXPECT_EQ(ranks(WireOrder::FolioThenTop), (Ranks{1, 2, 3, 0, 4}));
    EXPECT_EQ(ranks(WireOrder::LeftThenTop), (Ranks{0, 4, 3, 1, 2}));
    EXPECT_EQ(ranks(WireOrder::TopThenLeft), (Ranks{0, 4, 1, 2, 3}));
    // Wires 0, 2 and 4 are 100 long, 1 and 3 are 80; within each length the list order stays.
    EXPECT_EQ(ranks(WireOrder::LongestFirst), (Ranks{0, 2, 4, 1, 3}));
    EXPECT_EQ(ranks(WireOrder::FolioThenLeft, 1), (Ranks{3, 1, 2}));
    EXPECT_EQ(ranks(WireOrder::LongestFirst, 2), (Ranks{0, 4}));
}

TEST(WireIndex, OfConductorsLeavesCablesOut)
{
    const std::vector<TFilBus> drawn{
        {{0, 500}, {1000, 500}, 1, {}, TTipeCableFil::cable},
        {{500, 0}, {500, 1000}, 1},
        {{0, 500}, {1000, 500}, 1},
        {{500, 0}, {500, 1000}, 2, {}, TTipeCableFil::cable},
    };
    Wires wires;
    for (const TFilBus& wire : drawn)
        wires.push_back(&wire);

    const WireIndex conductors(wires, WireIndex::Kept::conductors);
    EXPECT_EQ(conductors.wires(), (Wires{&drawn[1], &drawn[2]}));
    // Ranks count the kept wires, so drawn[1] and drawn[2] answer as 0 and 1.
    EXPECT_EQ(conductors.through({1, {500, 500}}), (WireIndex::Ranks{0, 1}));
    EXPECT_EQ(conductors.countPassing({1, {500, 500}}), 2);
    EXPECT_TRUE(conductors.through({2, {500, 500}}).empty());
    EXPECT_EQ(WireIndex(wires).countPassing({1, {500, 500}}), 3);
}

TEST(WireIndex, AnswersInRankOrderWhenFoliosAreInterleaved)
{
    // The same drawing on folios 2 and 1, its wires given alternately, and two that start
    // together on the line Y = 500 (ranks 0 and 4).
    const std::vector<TFilBus> drawn{
        {{0, 500}, {1000, 500}, 2},  {{0, 500}, {1000, 500}, 1}, {{500, 0}, {500, 500}, 2},
        {{500, 0}, {500, 500}, 1},   {{0, 500}, {600, 500}, 2},  {{200, 200}, {800, 800}, 1},
        {{500, 500}, {500, 900}, 2},
    };
    Wires wires;
    for (const TFilBus& wire : drawn)
        wires.push_back(&wire);

    const WireIndex index(wires);
    // Wires 0 and 4 pass through the point while 2 and 6 end there; endingAt leaves the passing
    // ones out.
    EXPECT_EQ(index.around({2, {500, 500}}), (WireIndex::Ranks{0, 2, 4, 6}));
    EXPECT_EQ(index.around({1, {500, 500}}), (WireIndex::Ranks{1, 3, 5}));
    EXPECT_EQ(index.endingAt({2, {500, 500}}), (WireIndex::Ranks{2, 6}));
    EXPECT_EQ(index.endingAt({1, {500, 500}}), (WireIndex::Ranks{3}));
    EXPECT_EQ(index.through({1, {800, 800}}), (WireIndex::Ranks{5}));
    EXPECT_EQ(index.endingAt({2, {1000, 500}}), (WireIndex::Ranks{0}));
    EXPECT_TRUE(index.around({3, {500, 500}}).empty());
}

TEST(Junction, CyclesThroughTheDrawingsOfItsDirection)
{
    TJonction junction;
    // The fifth step returns to 9, so the cycle has four drawings.
    for (const int expected : {9, 10, 11, 12, 9}) {
        junction.ChangerJTD();
        EXPECT_EQ(int(junction.JTD), expected);
    }
}

TEST(FolioReference, MovesOnlyTheSidesOfTheFolioInHand)
{
    TRenvoiFolio reference;
    reference.Folio2 = 3;
    reference.grabSidesOn(3);
    reference.Deplacer({100, 0});
    EXPECT_EQ(reference.R[1].Pos, TPoint(0, 0));
    EXPECT_EQ(reference.R[2].Pos, TPoint(100, 0));

    reference.R[2].Sens = TSens::droite;
    reference.MettreEnFace(1);
    // Side 2 is at X 100 and points right; side 1 goes 800 to its left, 100 - 800 = -700.
    EXPECT_EQ(reference.R[1].Pos, TPoint(-700, 0));
}

TEST(FolioReference, IndexingCountsAllButRenamesOnlyStandardOnes)
{
    TListRen list;
    TRenvoiFolio& standard = list.push_back({});
    standard.Folio = 2;
    standard.R[2].Text = "B4";
    list.push_back({}).ForcerTypeEnTA(clBlue);
    list.IndexerEtTexteLibre_Realiser();
    // The forced reference comes first after the call although it was added second, and its text
    // stays empty; the standard one gets the prefix 02.
    EXPECT_EQ(list[0].R[2].Text, "");
    EXPECT_EQ(list[1].R[2].Text, "02 B4");
}

TEST(CableEntry, PlacesItsTextItsBendAndItsSlant)
{
    TEntreCable entry({1000, 1000}, {1010, 1500}, 0, "X1");
    entry.Police.Haut = 250;
    entry.setTaille(400);
    entry.Ajuster();
    EXPECT_EQ(entry.PosTexte, TPoint(750, 1050));
    // The end given leans 10 to the right, but the slant goes 200 left and 200 down from the bend
    // at (1000, 1300), which is half the size of 400 each way.
    EXPECT_EQ(entry.A2, TPoint(800, 1500));
    EXPECT_EQ(entry.PointCoude(), TPoint(1000, 1300));
}

TEST(CableEntry, RepeatsOnlyInARowOfTheSameSeries)
{
    const TEntreCable first({1000, 500}, {1400, 500}, 0, "X1");
    const auto step = first.Repeter({{1000, 900}, {1400, 900}, 0, "X3"});
    ASSERT_TRUE(step);
    // From X1 to X3 the number grows by 2 and Y by 400; Ini equals the number of the second entry.
    EXPECT_EQ(std::tuple(step->IncX, step->IncY, step->IncV, step->Ini), std::tuple(0, 400, 2, 3));
    EXPECT_FALSE(first.Repeter({{1000, 900}, {1400, 900}, 0, "Y2"}));
    // The end X still agrees here, but the start has moved by 100, which breaks the row.
    EXPECT_FALSE(first.Repeter({{1100, 900}, {1400, 900}, 0, "X2"}));
}

TEST(CoreNotation, SpellsOutSoundRanges)
{
    EXPECT_EQ(DevelopperNotation("PE-1…3-N-7...8"), "PE-1-2-3-N-7-8");
    EXPECT_EQ(DevelopperNotation("A--B-"), "A--B-");
    // Refused are equal or falling bounds, a letter as a bound, and a range far too long to spell
    // out.
    for (const char* faulty : {"4...4", "5...2", "A...3", "1...B", "1...2000000000"})
        EXPECT_THROW(DevelopperNotation(faulty), Error) << faulty;
    EXPECT_EQ(invalidNotationCharacter(u"1…3-PE/N"), u'/');
}

} // namespace
} // namespace quimbel
