/*
 * Checks the strip editor, which changes a strip inside a schematic and keeps the wires, numbers,
 * texts and terminal symbols around it in step. Parameters are read from the strip, altered and
 * applied; operations are described by a request that is checked for a refusal, then run on the
 * first strip of the schematic. The checks compare the links with the new places of the terminals,
 * since a rebuild moves them. Texts are looked for in a journal that is shared, so it is cleared
 * before the action whose lines matter.
 */
#include "core/foundation/journal/journal.h"
#include "core/model/terminal_strip/editor/strip_journal.h"
#include "core/model/terminal_strip/editor/strip_operations.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_strips.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

namespace quimbel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int stubLength = 2000;

/// X1 with terminals 1 and 2. Below terminal 1 a wire runs to a crossing wire; below terminal 2 a
/// free stub carries the number 24 and the far-end text KM1.
struct WiredStrip {
    // The wires are stored in the order of their drawing: 0 is the link of terminal 1, 1 the
    // crossing wire and 2 the free stub. The tests rely on these indices.
    Sketch sketch;
    TPoint below1;
    TPoint below2;
    TPoint crossing;

    WiredStrip()
    {
        TBornier strip = test::generated(test::sampleStrip({1, 1}));
        // The level ends are known because the strip was generated before it is added; the wires
        // must start exactly there to count as its links.
        below1 = strip.LBorne[0].Etage[1].A2;
        below2 = strip.LBorne[1].Etage[1].A2;
        crossing = below1 + TPoint{0, 3000};
        sketch.add(strip).wire(below1, crossing);
        sketch.wire(crossing - TPoint{2000, 0}, crossing + TPoint{2000, 0});
        sketch.wire(below2 + TPoint{0, stubLength}, below2); // Drawn towards the strip.
        sketch.number("24", below2 + TPoint{0, 400}).text("KM1", below2 + TPoint{-300, 1200});
        sketch->ListT.back().IndexChamp = 21;
    }

    TSchema& schema() { return sketch.schema(); }
    TBornier& strip() { return schema().ListB[0]; }
};

TEST(StripEditorLinks, AFreeStubIsLaidAgainAndAConnectedWireKeepsItsFarEnd)
{
    WiredStrip wired;
    journal().EffacerTout();
    StripParameters wider = parametersOf(wired.strip());
    // A doubled width moves terminal 2, so its links have to be laid again.
    wider.dim.Borne.h1 *= 2;
    applyStripParameters(wired.schema(), wired.strip(), wider);

    const TPoint now1 = wired.strip().LBorne[0].Etage[1].A2;
    const TPoint now2 = wired.strip().LBorne[1].Etage[1].A2;
    ASSERT_NE(now2, wired.below2) << "the wider pitch moves the terminals";
    const TListFBu& wires = wired.schema().ListF;
    EXPECT_EQ(wires[0].A1, now1);
    // This far end is held by another wire, so the link is stretched rather than moved, and the
    // journal reports what stays in place.
    EXPECT_EQ(wires[0].A2, wired.crossing) << "the end on the crossing wire stays";
    // The stub was drawn from its far end towards the strip. Laid again, it runs the other way,
    // with A1 on the level and the same length of 2000.
    EXPECT_EQ(wires[2].A1, now2) << "a free stub starts on its level";
    EXPECT_EQ(wires[2].A2, now2 + TPoint({0, stubLength}));
    // The number and the far-end text keep their offsets from the level, (0, 400) and (-300,
    // 1200), so they move with the stub.
    EXPECT_EQ(wired.schema().ListN[0].Pos, now2 + TPoint({0, 400}));
    EXPECT_EQ(wired.schema().ListT.back().Pos, now2 + TPoint({-300, 1200}));
    EXPECT_THAT(journal().lines().join("\n").toStdString(), HasSubstr("reste en place: Folio: 01"));
}

TEST(StripEditorParameters, TheStripAsItStandsChangesNothing)
{
    WiredStrip wired;
    // The automatic naming flag and the position format are set so that they too must survive the
    // way from the strip to its parameters and back.
    wired.strip().AddOptionFlag(fbNommageEtageAuto);
    wired.strip().Dim.Position.Format = CoderFormatRefCroise({.Feuille = true, .PosV = true});
    const TSchema before = wired.schema();

    const StripParameters same = parametersOf(wired.strip());
    EXPECT_FALSE(needsRebuild(wired.strip(), same));
    applyStripParameters(wired.schema(), wired.strip(), same);
    // The whole schematic is compared, so a rebuild that gave the same strip but laid the links
    // again would still be noticed.
    EXPECT_TRUE(wired.schema() == before);
}

TEST(StripEditorParameters, ALineStyleSurvivesARebuild)
{
    // The first round changes a line width alone; the second also changes the header height from
    // 1200 to 1600. The new width must reach the drawings both ways.
    for (const bool rebuilt : {false, true}) {
        WiredStrip wired;
        StripParameters wanted = parametersOf(wired.strip());
        wanted.dim.EnTete.Trait.Width = 50;
        if (rebuilt)
            wanted.dim.EnTete.h1 += 400;
        applyStripParameters(wired.schema(), wired.strip(), wanted);

        // Without a header drawing the loop below would check nothing.
        ASSERT_FALSE(wired.strip().LDstEnt.empty());
        for (const TDessinDsT& drawing : wired.strip().LDstEnt)
            EXPECT_EQ(drawing.Style.Width, 50);
        EXPECT_EQ(wired.strip().Dim.EnTete.h1, rebuilt ? 1600 : 1200);
    }
}

TEST(StripEditorParameters, RenamingCarriesTheSymbolsAlongWhenAsked)
{
    for (const bool renameSymbols : {false, true}) {
        Sketch sketch;
        TBornier strip = test::generated(test::sampleStrip({1, 1}));
        strip.Nom.Text[0] = "XC";
        sketch.add(strip).terminal("XC.1", {4000, 4000}).terminal("XC012", {6000, 4000});
        StripParameters renamed = parametersOf(sketch->ListB[0]);
        renamed.name = "XD";
        // The strip takes its new name in both rounds; this flag decides whether the terminal
        // symbols follow. Then XC.1 becomes XD.1, and XC012 becomes XD12.
        renamed.renameSymbols = renameSymbols;
        applyStripParameters(sketch.schema(), sketch->ListB[0], renamed);

        EXPECT_EQ(sketch->ListB[0].name(), "XD");
        const QStringList expected =
            renameSymbols ? QStringList{"XD.1", "XD12"} : QStringList{"XC.1", "XC012"};
        EXPECT_EQ(QStringList({sketch->ListS[0].Nom(), sketch->ListS[1].Nom()}), expected)
            << "a name without separator loses its leading zeros";
    }
}

TEST(StripEditorPositions, ALevelWithoutSymbolOrWithADrawingHasNoPlace)
{
    Sketch sketch;
    TBornier strip = test::generated(test::sampleStrip({1, 1}));
    // No symbol X1.9 is in the schematic, so this level is searched for and marked as not found.
    strip.LBorne[0].Etage[1].InfoGen.SymboleBorne = "X1.9";
    strip.LBorne[1].Etage[1].Dessin = TDessinBorne::dbTerre0;
    // An old position is put in on purpose: a level with a drawing must have it cleared, not kept.
    strip.LBorne[1].Etage[1].PosBorne.Text = "01-A";
    sketch.add(strip);
    journal().EffacerTout();
    RecalculerPositions(sketch.schema(), sketch->ListB[0]);

    EXPECT_EQ(sketch->ListB[0].LBorne[0].Etage[1].PosBorne.Text, "[Non trouvé]");
    EXPECT_EQ(sketch->ListB[0].LBorne[1].Etage[1].PosBorne.Text, "");
    EXPECT_THAT(journal().lines().join("\n").toStdString(),
                HasSubstr("( forme 0 ) ( Position non calcul"));
}

struct Refusal {
    OperationRequest request;
    QString message;
    bool stop;
};

TEST(StripEditorOperations, RefusalsComeBeforeAnyChange)
{
    // Terminals 1 and 2 have one level, terminal 3 has two: ranks 0, 1, then 2 and 3.
    const TBornier strip = test::generated(test::sampleStrip({1, 1, 2}));
    using enum StripOperation;
    // A request that leaves out first or second has no selection there. Swapping levels compares
    // the two selections first, so two absent ones count as equal and give the message about
    // different terminals. Three levels added to the two of terminal 3 are too many, position 2 is
    // refused for a terminal of one level, and position 4 for a strip of three terminals.
    const std::vector<Refusal> cases{
        {{.kind = renameTerminal}, "Aucune borne sélectionnée.", false},
        {{.kind = renameTerminal, .first = 0}, "Le numéro de la borne ne peut être vide.", false},
        {{.kind = swapLevels}, "Les 2 bornes doivent être différentes.", true},
        {{.kind = swapLevels, .first = 0}, "Il faut sélectionner 2 bornes.", false},
        {{.kind = swapLevels, .first = 0, .second = 1},
         "Les 2 étages doivent appartenir à la même borne.",
         true},
        {{.kind = swapTerminals, .first = 2, .second = 3},
         "Les 2 bornes doivent être différentes.",
         true},
        {{.kind = swapTerminals, .first = 0, .second = 2},
         "Les 2 bornes doivent avoir le même nombre d'étages.",
         true},
        {{.kind = reorder, .currentLeft = true}, "La liste \"Ordre actuel\" doit être vide.", true},
        {{.kind = deleteTerminals, .first = 1}, "Sélection des bornes non valide", false},
        {{.kind = addLevels, .first = 2, .levels = 3},
         "Le nombre d'étage à ajouter est trop important.",
         true},
        {{.kind = insertLevels, .first = 0, .levels = 1, .position = 2},
         "La position d'insertion ne peut dépasser le nombre d'étage actuel de la borne.",
         true},
        {{.kind = insertTerminals, .position = 4},
         "La position d'insertion ne peut dépasser le nombre de bornes actuel du bornier.",
         true},
    };
    for (const Refusal& expected : cases) {
        const OperationRefusal refusal = checkOperation(strip, expected.request);
        EXPECT_EQ(refusal.message, expected.message);
        EXPECT_EQ(refusal.stop, expected.stop) << expected.message.toStdString();
    }
    // Ranks 0 and 1 are two terminals of one level each, so the swap is accepted and the refusal
    // converts to false.
    EXPECT_FALSE(checkOperation(strip, {.kind = swapTerminals, .first = 0, .second = 1}));
}

TEST(StripEditorOperations, OnlyEmptyingTheStripIsAskedFirst)
{
    const TBornier strip = test::generated(test::sampleStrip({1, 1, 1, 1}));
    using enum StripOperation;
    // Ranks 1 to 3 leave the first terminal, so there is nothing to ask. Given as 3 and 0, the
    // range covers the four terminals in reverse order, and the question is put.
    EXPECT_TRUE(
        emptyingQuestion(strip, {.kind = deleteTerminals, .first = 1, .second = 3}).isEmpty());
    EXPECT_THAT(
        emptyingQuestion(strip, {.kind = deleteTerminals, .first = 3, .second = 0}).toStdString(),
        HasSubstr("Nombre de borne à supprimer: 4"));
    const TBornier single = test::generated(test::sampleStrip({1}));
    EXPECT_THAT(emptyingQuestion(single, {.kind = deleteLevel, .first = 0}).toStdString(),
                HasSubstr("Ce bornier ne contient qu'une seule borne."));
}

// Runs one request on the first strip of the schematic, with the journal emptied first. The
// request is not checked here, so callers must pass one that checkOperation would accept.
void run(TSchema& schematic, const OperationRequest& request)
{
    journal().EffacerTout();
    OperationContext context(schematic, schematic.ListB[0], looksOf(schematic.ListB[0]), false);
    runOperation(context, request);
}

TEST(StripEditorOperations, DeletingATerminalKeepsItsLinksUnlessAsked)
{
    for (const bool removeLinks : {false, true}) {
        WiredStrip wired;
        wired.sketch.terminal("X1.2", {4000, 4000});
        // The level must name the symbol, since this name ties the terminal of the strip to the
        // one in the schematic.
        wired.strip().LBorne[1].Etage[1].InfoGen.SymboleBorne = "X1.2";
        run(wired.schema(), {.kind = StripOperation::deleteTerminal,
                             .first = 1,
                             .removeLinks = removeLinks,
                             .removeSymbols = true});

        EXPECT_EQ(wired.strip().LBorne.size(), 1);
        EXPECT_EQ(wired.schema().ListS.size(), 0) << "its terminal symbol goes in both cases";
        // The sketch has three wires, one of them the stub of terminal 2. Without removeLinks the
        // stub stays with its number and its text.
        EXPECT_EQ(wired.schema().ListF.size(), removeLinks ? 2 : 3);
        EXPECT_EQ(wired.schema().ListN.size(), removeLinks ? 0 : 1);
        EXPECT_EQ(wired.schema().ListT.size(), removeLinks ? 0 : 1);
    }
}

TEST(StripEditorOperations, DeletingTheLastTerminalDeletesTheStrip)
{
    Sketch sketch;
    sketch.add(test::generated(test::sampleStrip({1})));
    run(sketch.schema(), {.kind = StripOperation::deleteTerminal, .first = 0});
    EXPECT_TRUE(sketch->ListB.empty());
    EXPECT_THAT(journal().lines().join("\n").toStdString(), HasSubstr("Suppression du bornier X1"));
}

// Lists the level names from 1 to NbEtage, terminal by terminal. An empty name keeps its place as
// an entry of its own.
QStringList numbers(const TBornier& strip)
{
    QStringList found;
    for (const TBorne& terminal : strip.LBorne) {
        for (int level = 1; level <= terminal.NbEtage(); ++level)
            found << terminal.Etage[level].NumBorne.Text;
    }
    return found;
}

TEST(StripEditorOperations, NumberingByRankRenamesLevelsAndSymbols)
{
    Sketch sketch;
    TBornier strip = test::sampleStrip({1, 2});
    strip.LBorne[0].Numero.Text = "10";
    strip.LBorne[1].Numero.Text = "11";
    // The levels take their names from the terminal numbers just set, here 10, 11.1 and 11.2,
    // before the strip is generated.
    NommerLesEtages(strip);
    strip.LBorne[1].Etage[2].InfoGen.SymboleBorne = "X1.11.2";
    sketch.add(test::generated(strip)).terminal("X1.11.2", {4000, 4000});
    run(sketch.schema(), {.kind = StripOperation::numberByRank});

    EXPECT_EQ(numbers(sketch->ListB[0]), QStringList({"1", "2.1", "2.2"}));
    // Terminal 11 has the second place and becomes 2, while its level number stays: X1.11.2
    // becomes X1.2.2.
    EXPECT_EQ(sketch->ListS[0].Nom(), "X1.2.2");
}

TEST(StripEditorOperations, InsertedTerminalsCountUpFromTheirBase)
{
    // A base that ends in a number counts up from it, a base without one is repeated, and an empty
    // base gives I1, I2 and I3.
    const std::vector<std::pair<QString, QStringList>> cases{
        {"X7", {"1", "X7", "X8", "X9", "2"}},
        {"X", {"1", "X", "X", "X", "2"}},
        {"", {"1", "I1", "I2", "I3", "2"}},
    };
    for (const auto& [base, expected] : cases) {
        WiredStrip wired;
        run(wired.schema(), {.kind = StripOperation::insertTerminals,
                             .count = 3,
                             .levels = 1,
                             .position = 2,
                             .addLinks = true,
                             .baseName = base});
        EXPECT_EQ(numbers(wired.strip()), expected);
        EXPECT_EQ(wired.schema().ListF.size(), 3 + 3)
            << "one link per new terminal, from terminal 2";
    }
}

TEST(StripEditorOperations, SwappingLevelsMovesLinksOrSymbolNames)
{
    for (const bool swapSymbols : {false, true}) {
        WiredStrip wired;
        wired.sketch.terminal("X1.1", {4000, 4000}).terminal("X1.2", {8000, 4000});
        wired.strip().LBorne[0].Etage[1].InfoGen.SymboleBorne = "X1.1";
        wired.strip().LBorne[1].Etage[1].InfoGen.SymboleBorne = "X1.2";
        run(wired.schema(), {.kind = StripOperation::swapLevelsBetween,
                             .first = 0,
                             .second = 1,
                             .swapSymbols = swapSymbols});

        const TBornier& strip = wired.strip();
        EXPECT_EQ(numbers(strip), QStringList({"2", "1"}));
        // Wire 2 is the free stub that hung on level 2. Without a swap of symbols, level 2 now
        // sits on the first terminal and takes the stub along. With the swap the symbol names
        // change places in the schematic, and the stub stays on the second terminal.
        const TPoint stubStart = wired.schema().ListF[2].A1;
        EXPECT_EQ(stubStart, strip.LBorne[swapSymbols ? 1 : 0].Etage[1].A2)
            << "the stub of level 2 follows it only when the symbols keep their names";
        const QStringList symbols{wired.schema().ListS[0].Nom(), wired.schema().ListS[1].Nom()};
        EXPECT_EQ(symbols,
                  swapSymbols ? QStringList({"X1.2", "X1.1"}) : QStringList({"X1.1", "X1.2"}));
    }
}

TEST(StripEditorOperations, ReorderingKeepsEachLinkOnItsTerminal)
{
    WiredStrip wired;
    // The future order lists present indices, so {1, 0} puts terminal 2 first.
    run(wired.schema(), {.kind = StripOperation::reorder, .futureOrder = {1, 0}});
    EXPECT_EQ(numbers(wired.strip()), QStringList({"2", "1"}));
    EXPECT_EQ(wired.schema().ListF[2].A1, wired.strip().LBorne[0].Etage[1].A2);
}

TEST(StripEditorJournal, ListsEveryLevelWithItsOrdinal)
{
    Sketch sketch;
    sketch.add(test::generated(test::sampleStrip({2})));
    journal().EffacerTout();
    JournalBornier(sketch.schema(), sketch->ListB[0], "Avant modification");
    const std::string page = journal().lines().join("\n").toStdString();
    // One terminal with two levels: the count is of terminals, while the lines go down to levels.
    EXPECT_THAT(page, HasSubstr("Nombre de borne: 1"));
    EXPECT_THAT(page, HasSubstr("( Etage 2 )"));
}

} // namespace
} // namespace quimbel
