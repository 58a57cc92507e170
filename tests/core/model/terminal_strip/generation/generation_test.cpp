/*
 * Checks how strips are generated, from the filters and settings to the drawn strip, its links and
 * its cable symbols. Schematics are sketched with symbols and wires at fixed places, then handed
 * to a generation that changes them in place and returns an outcome with a refusal or with counts.
 * Where nothing may change, a copy taken before is compared with the whole schematic. The journal
 * and its error counts are shared between runs, so most cases that generate begin a report first.
 * The preview takes the same settings but works on a sketch of its own.
 */
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic_operations.h"
#include "core/model/symbol/operations/name_filter.h"
#include "core/model/symbol/operations/names.h"
#include "core/model/terminal_strip/generation/automatic_generation.h"
#include "core/model/terminal_strip/generation/link_filter_file.h"
#include "core/model/terminal_strip/generation/manual_generation.h"
#include "core/model/terminal_strip/generation/strip_filters.h"
#include "core/model/terminal_strip/generation/strip_preview_run.h"
#include "core/model/wiring/wires/attached_wires.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_strips.h"
#include "support/model/sketch.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

// Takes every folio that the schematic has at this moment, so it must be called once the sketch is
// complete. Both sides get links. Tests that hold old strip folios replace the folio set
// afterwards, so that those folios are not searched for terminals.
StripGenerationSettings automaticSettings(const TSchema& schema)
{
    StripGenerationSettings settings;
    settings.automatic = true;
    settings.autoStrips.folios = TSetFolio::all(schema.folioCount());
    settings.links.firstSide = true;
    settings.links.secondSide = true;
    settings.links.numberSecondSide = true;
    return settings;
}

/// Strip X1 with terminals 1 to `count` on folio 0, each wired to a motor on its right.
Sketch terminals(int count, const QString& strip = "X1")
{
    // Terminal n stands at x = 2000 + 1200 * n, so 3200, 4400, 5600 and 6800 for the first four.
    // Its wire runs down from y = 5600 to 8000, and a cable laid at y = 7000 crosses the wires
    // whose x lies in its span.
    Sketch sketch(2);
    for (int number = 1; number <= count; ++number) {
        const int x = 2000 + 1200 * number;
        sketch.terminal(strip + "." + QString::number(number), {x, 4000});
        sketch.device("M" + QString::number(number), {x, 8000}, {x, 9600});
        sketch.wire({x, 5600}, {x, 8000});
    }
    return sketch;
}

struct FilterCase {
    const char* element;
    const char* refusal; ///< Empty for a valid element.
};

// A range such as KM1..KM4 is split into letters and a number at both ends. The letters must agree
// and the numbers must rise, compared by value: KM10..KM9 is refused, and so is a range whose ends
// are equal. The last number in the cases does not fit a 32-bit integer and is refused as a failed
// split.
TEST(StripFilters, RangesAreTestedByPrefixAndNumber)
{
    const FilterCase cases[] = {
        {"KM1..KM4", ""},
        {"KM5..KM5", "Intervalle non croissant: 5..5"},
        {"KM10..KM9", "Intervalle non croissant: 10..9"},
        {"KM1..Q4", "Abréviations non identiques: KM Q"},
        {"KM..KM4", "Décomposition lettre/chiffre non valide: KM"},
        {"KM1..KM9999999999", "Décomposition lettre/chiffre non valide: KM9999999999"},
    };
    for (const FilterCase& tried : cases) {
        const FilterElement element = AnalyserElementFiltre(tried.element);
        EXPECT_EQ(element.refusal, QString(tried.refusal)) << tried.element;
    }

    const NameRange range = std::get<NameRange>(AnalyserElementFiltre("KM1..KM4").value);
    // Letters match without regard to case, but the number must be written as the range would
    // write it: KM01 is outside although its value is 1.
    EXPECT_TRUE(range.contains(u"km4"));
    EXPECT_FALSE(range.contains(u"KM5"));
    EXPECT_FALSE(range.contains(u"KM01"));
    EXPECT_EQ(range.journalLine(u" KM1..KM4"), "KM1..KM4: KM1,KM2,KM3,KM4");

    // A range of two thousand million names is neither listed nor written out.
    const NameRange huge = std::get<NameRange>(AnalyserElementFiltre("KM1..KM2000000000").value);
    EXPECT_TRUE(huge.contains(u"KM1999999999"));
    // The line stays short whatever the span, and the test of a name compares numbers instead of
    // going through a list.
    EXPECT_LT(huge.journalLine(u"KM1..KM2000000000").size(), 300);
}

TEST(StripFilters, StripListsAndTheSingleStripAreChecked)
{
    AutomaticStrips strips{.extraction = StripExtraction::listed, .listedStrips = "XA, XB"};
    // The list is cut at its commas and blanks are kept, so the second name still begins with one.
    EXPECT_EQ(AnalyserFiltresBorniers(strips, false).names, QStringList({"XA", " XB"}));

    strips.extraction = StripExtraction::single;
    strips.singleFirst = strips.singleLast = 5;
    // One terminal is a valid interval here, unlike an element such as KM5..KM5 in a link filter.
    EXPECT_TRUE(AnalyserFiltresBorniers(strips, false).valid());
    strips.singleFirst = 6;
    EXPECT_EQ(AnalyserFiltresBorniers(strips, false).detail, "Intervalle de borne non croissant");
    strips.singleStrip.clear();
    // The interval 6 to 5 is still wrong at this point, so the result also shows that the empty
    // name is reported first.
    EXPECT_EQ(AnalyserFiltresBorniers(strips, false).detail, "Nom du bornier vide");
}

TEST(StripFilters, AnExceptionReversesTheVerdictOfItsKind)
{
    StripLinks links{.kind = LinkKind::conductor,
                     .label = LinkLabel::fieldText,
                     .prefill = true,
                     .filter = true,
                     .accepted = "H",
                     .exceptions = "KM2"};
    const LinkFilter filter = AnalyserFiltreLiaison(links);
    ASSERT_TRUE(filter.Used && filter.Valide);
    // H1 passes by its kind. KM2 and KM3 are not of an accepted kind, but KM2 is listed as an
    // exception, which turns its refusal into acceptance.
    EXPECT_TRUE(DansFiltre(sampleCoil("H1"), filter.SLOui, filter.SLSauf));
    EXPECT_TRUE(DansFiltre(sampleCoil("KM2"), filter.SLOui, filter.SLSauf));
    EXPECT_FALSE(DansFiltre(sampleCoil("KM3"), filter.SLOui, filter.SLSauf));

    links.accepted = "M,S,M";
    EXPECT_FALSE(AnalyserFiltreLiaison(links).Used);
}

TEST(ManualGeneration, DrawsTheStripWithALinkAndANumberOnEachSideOfEachLevel)
{
    beginJournalReport({}, "Générer un bornier");
    TSchema schema = Sketch(1);
    StripGenerationSettings settings;
    // Numbering starts at 9 and is padded to two digits, so the four terminals are 09, 10, 11 and
    // 12.
    settings.manual = {.terminals = 4, .levels = 2, .firstNumber = "9", .digits = 2};
    settings.manual.placement = StripPlacement::visibleFolio;
    settings.manual.origin = StripOrigin::topLeft;
    settings.links.secondSide = true;
    settings.links.numberSecondSide = true;

    const GenerationOutcome outcome = GenererBornierManuel(schema, settings);
    ASSERT_FALSE(outcome.refused);
    ASSERT_EQ(schema.ListB.size(), 1);
    const TBornier& strip = schema.ListB[0];
    EXPECT_EQ(strip.LBorne[0].Numero.Text, "09");
    EXPECT_EQ(strip.LBorne[3].Numero.Text, "12");
    // 4 terminals * 2 levels * 2 sides = 16 links, with one number on each.
    EXPECT_EQ(schema.ListF.size(), 16);
    EXPECT_EQ(schema.ListN.size(), 16);
    EXPECT_EQ(schema.ListN[0].Text, "09.1");
}

TEST(ManualGeneration, RefusesFiveLevelsAndChangesNothing)
{
    TSchema schema = Sketch(1);
    const TSchema before = schema;
    StripGenerationSettings settings;
    settings.manual.levels = 5;
    const GenerationOutcome outcome = GenererBornierManuel(schema, settings);
    EXPECT_TRUE(outcome.refused);
    EXPECT_TRUE(outcome.refusal.contains("Le nombre d'étage doit être entre 1 et 4"));
    // The settings are tested before anything is drawn, so a refusal leaves the schematic equal to
    // its copy.
    EXPECT_TRUE(schema == before);
}

TEST(AutomaticGeneration, MakesOneStripPerNameWithLinksOnNewFolios)
{
    beginJournalReport({}, "Générer un bornier");
    Sketch sketch = terminals(3);
    // The second strip has its terminals on another folio, which shows that terminals are gathered
    // by name over the chosen folios.
    sketch.on(1).terminal("X2.1", {3000, 4000}).terminal("X2.2", {4200, 4000});
    TSchema schema = sketch;
    const StripGenerationSettings settings = automaticSettings(schema);

    const GenerationOutcome outcome = GenererBornierAuto(schema, settings);
    ASSERT_FALSE(outcome.refused) << outcome.refusal.toStdString();
    EXPECT_EQ(outcome.strips, 2);
    EXPECT_EQ(outcome.newFolios, 2);
    // Two folios of terminals and one new folio for each strip make four; the new ones are
    // appended, with indices 2 and 3.
    EXPECT_EQ(schema.folioCount(), 4);
    ASSERT_EQ(schema.ListB.size(), 2);
    EXPECT_EQ(schema.ListB[0].name(), "X1");
    EXPECT_EQ(schema.ListB[0].Folio, 2);
    EXPECT_EQ(schema.ListB[1].Folio, 3);
    EXPECT_EQ(schema.ListB[0].LBorne[2].Numero.Text, "3");
    EXPECT_EQ(schema.ListB[0].LBorne[2].Etage[1].InfoGen.SymboleBorne, "X1.3");
    EXPECT_EQ(ErreurJournal.Nombre.Fatale, 0);
    EXPECT_TRUE(schema.FolioBornier(2) && schema.FolioBornier(3));
}

TEST(AutomaticGeneration, AnAbsentLevelIsReservedAndGetsNoLink)
{
    beginJournalReport({}, "Générer un bornier");
    Sketch sketch(2);
    sketch.terminal("X1.1", {3200, 4000});
    // Terminal 2 has levels 1 and 3 but no level 2, which leaves a hole to be reserved.
    sketch.terminal("X1.2.1", {4400, 4000}).terminal("X1.2.3", {5600, 4000});
    TSchema schema = sketch;
    StripGenerationSettings settings = automaticSettings(schema);
    settings.autoStrips.reserveAbsentLevels = true;
    settings.actions.detailedJournal = true;
    // The reserved levels are looked for in the detailed journal at the end.
    const int wiresBefore = schema.ListF.size();

    ASSERT_FALSE(GenererBornierAuto(schema, settings).refused);
    ASSERT_EQ(schema.ListB.size(), 1);
    // Every terminal of the strip gets the strip's largest count of levels.
    const QStringList expected[] = {{"X1.1", "Reserve", "Reserve"},
                                    {"X1.2.1", "Reserve", "X1.2.3"}};
    for (int index = 0; index < 2; ++index) {
        const TBorne& terminal = schema.ListB[0].LBorne[index];
        ASSERT_EQ(terminal.NbEtage(), 3) << index;
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(terminal.Etage[level].InfoGen.SymboleBorne, expected[index][level - 1])
                << index << level;
    }
    // Both sides of the three levels with a symbol.
    EXPECT_EQ(schema.ListF.size() - wiresBefore, 6);
    const QString page = journal().lines().join('\n');
    for (const char* reserved : {"Borne 1: Etage 2", "Borne 1: Etage 3", "Borne 2: Etage 2"})
        EXPECT_TRUE(page.contains(reserved)) << reserved;
    EXPECT_FALSE(page.contains("Borne 2: Etage 3"));
}

TEST(AutomaticGeneration, NewFoliosLeaveNoCrossReferenceThatTheWholeRefreshWouldChange)
{
    for (const bool deleteOld : {false, true}) {
        SCOPED_TRACE(deleteOld ? "an old strip folio deleted before the contact's" : "appended");
        beginJournalReport({}, "Générer un bornier");
        Sketch sketch = terminals(2);
        sketch.coil("KM1", {9000, 4000});
        sketch.on(1).add(test::generated(test::sampleStrip({1})));
        sketch.on(2).contact("KM1", {6000, 4000}).link("KM1");
        TSchema schema = sketch;
        // The references are brought up to date first, so a difference found at the end comes from
        // the generation and not from the sketch.
        ActualiserPositionObjet(schema);
        StripGenerationSettings settings = automaticSettings(schema);
        // Folio 0 alone is searched. Folio 1 holds the old strip and folio 2 the contact that
        // refers to the coil on folio 0.
        settings.autoStrips.folios = {0};
        settings.actions.deleteOldFolios = deleteOld;

        const GenerationOutcome outcome = GenererBornierAuto(schema, settings);
        ASSERT_FALSE(outcome.refused);
        ASSERT_GT(outcome.newFolios, 0);
        // Three folios and a new one make 4. With the old one deleted, 3 - 1 + 1 = 3, and the
        // contact has moved from folio 2 to folio 1, so its references must have been renewed.
        EXPECT_EQ(schema.folioCount(), deleteOld ? 3 : 4);
        TSchema refreshed = schema;
        ActualiserPositionObjet(refreshed);
        // A full refresh of a copy must find nothing left to change, so the references that the
        // generation renews have to agree with a complete pass.
        EXPECT_TRUE(refreshed == schema);
    }
}

TEST(AutomaticGeneration, ADuplicatedTerminalStopsTheRunBeforeAnyDeletion)
{
    beginJournalReport({}, "Générer un bornier");
    Sketch sketch = terminals(2);
    // The same name stands on folios 1 and 0, both of them searched.
    sketch.on(1).terminal("X3.5", {3000, 4000}).on(0).terminal("X3.5", {9000, 12000});
    sketch.on(2).add(test::generated(test::sampleStrip({1})));
    TSchema schema = sketch;
    const TSchema before = schema;
    StripGenerationSettings settings = automaticSettings(schema);
    settings.autoStrips.folios = {0, 1};
    // Deletion is asked for and folio 2 holds an old strip, so a check made too late would show as
    // a lost folio in the comparison below.
    settings.actions.deleteOldFolios = true;

    const GenerationOutcome outcome = GenererBornierAuto(schema, settings);
    EXPECT_TRUE(outcome.refused);
    EXPECT_TRUE(schema == before);
    EXPECT_EQ(ErreurJournal.Nombre.Fatale, 1);
    const QString page = journal().lines().join('\n');
    // The report gives both places of the name, with folios written from 01 while indices start at
    // 0.
    EXPECT_TRUE(page.contains("X3.5: 01 - ") && page.contains("X3.5: 02 - "));
}

TEST(AutomaticGeneration, DeletesOldStripFoliosInOnePassThenGenerates)
{
    beginJournalReport({}, "Générer un bornier");
    Sketch sketch = terminals(2);
    sketch.on(2).add(test::generated(test::sampleStrip({1})));
    sketch.on(3).add(test::generated(test::sampleStrip({1})));
    TSchema schema = sketch;
    StripGenerationSettings settings = automaticSettings(schema);
    settings.autoStrips.folios = {0};
    settings.actions.deleteOldFolios = true;

    const GenerationOutcome outcome = GenererBornierAuto(schema, settings);
    ASSERT_FALSE(outcome.refused);
    // Four folios lose the two with old strips and gain one: 4 - 2 + 1 = 3. The new strip stands
    // on index 2, which an old strip folio had before.
    EXPECT_EQ(schema.folioCount(), 3);
    EXPECT_EQ(schema.ListB.size(), 1);
    EXPECT_EQ(schema.ListB[0].Folio, 2);
}

TEST(AutomaticGeneration, ASimulationChangesNothingAndFillsTheTable)
{
    beginJournalReport({}, "Générer un bornier");
    TSchema schema = terminals(3);
    const TSchema before = schema;
    StripGenerationSettings settings = automaticSettings(schema);
    settings.actions.simulate = true;
    settings.actions.table = true;
    settings.actions.tableFarEnds = true;
    // Deletion of old folios is on as well, yet the simulation must leave the schematic equal to
    // its copy.
    settings.actions.deleteOldFolios = true;

    const GenerationOutcome outcome = GenererBornierAuto(schema, settings);
    ASSERT_TRUE(outcome.table);
    EXPECT_TRUE(schema == before);
    ASSERT_EQ(outcome.table->Ligne.size(), 3u);
    EXPECT_EQ(outcome.table->NbColonne, 8);
    EXPECT_EQ(outcome.table->Ligne[0].Cell[4], "X1.1");
    // With far ends asked for, column 7 shows the device at the other end of the wire of X1.1.
    EXPECT_EQ(outcome.table->Ligne[0].Cell[7], "M1");
}

TEST(AutomaticGeneration, WithoutSeparatorANameSplitsAtItsFirstDigit)
{
    beginJournalReport({}, "Générer un bornier");
    TSchema schema = Sketch(1).terminal("XC012", {3000, 4000}).terminal("XC-3", {6000, 4000});
    StripGenerationSettings settings = automaticSettings(schema);
    // Index 0 chooses no separator: XC012 gives strip XC and terminal 12, without its leading
    // zero.
    settings.autoStrips.separatorIndex = 0;

    ASSERT_FALSE(GenererBornierAuto(schema, settings).refused);
    ASSERT_EQ(schema.ListB.size(), 1);
    EXPECT_EQ(schema.ListB[0].name(), "XC");
    EXPECT_EQ(schema.ListB[0].LBorne[0].Numero.Text, "12");
    // XC-3, and the numbers 1 to 11 that XC lacks.
    EXPECT_EQ(ErreurJournal.Nombre.Avertissement, 2);
}

TEST(AutomaticGeneration, AStrayNumberGivesAShortReportOfMissingNumbers)
{
    beginJournalReport({}, "Générer un bornier");
    TSchema schema =
        Sketch(1).terminal("X9.1", {3000, 4000}).terminal("X9.2000000000", {6000, 4000});
    StripGenerationSettings settings = automaticSettings(schema);
    // Links play no part here; the case is about the length of the report.
    settings.links.add = false;

    ASSERT_FALSE(GenererBornierAuto(schema, settings).refused);
    const QString page = journal().lines().join('\n');
    EXPECT_TRUE(page.contains(" 1999999999: Num")); // "Bornes 2 à 1999999999", in one line.
    // Numbers 2 to 1999999999 are absent, which makes 1999999998. They are reported as one
    // interval, since a line for each would fill the memory.
    EXPECT_TRUE(page.contains("absents: 1999999998"));
    EXPECT_LT(page.size(), 200'000);
}

TEST(AutomaticGeneration, RenumbersTerminalsInTheOrderOfTheirFarEnds)
{
    beginJournalReport({}, "Générer un bornier");
    Sketch sketch(1);
    // Sorted by device and then by pin, the third terminal comes first (KM1, pin 1), then the
    // second (KM1, pin 2), then the first (KM2). The three numbers are therefore reversed.
    const std::array<std::pair<const char*, bool>, 3> farEnds{
        {{"KM2", false}, {"KM1", true}, {"KM1", false}}}; // Wired to pin 2 when true.
    for (int number = 1; number <= 3; ++number) {
        const int x = 4000 + 1200 * number;
        const auto [device, secondPin] = farEnds[number - 1];
        sketch.terminal("X1." + QString::number(number), {x, 4000});
        // The device takes its pins in order, and the wire ends at y = 8000, so exchanging the two
        // places decides which pin is wired.
        if (secondPin)
            sketch.device(device, {x, 9600}, {x, 8000});
        else
            sketch.device(device, {x, 8000}, {x, 9600});
        sketch.wire({x, 5600}, {x, 8000});
    }
    TSchema schema = sketch;
    StripGenerationSettings settings = automaticSettings(schema);
    settings.actions.renumberByFarEnd = true;

    ASSERT_FALSE(GenererBornierAuto(schema, settings).refused);
    // Finds a terminal symbol by its place, because the names are what the run changes.
    const auto nameAt = [&](int x) {
        for (const TSymbole& symbol : schema.ListS) {
            if (symbol.IsBorne() && symbol.Origine.X == x)
                return symbol.Nom();
        }
        return QString();
    };
    EXPECT_EQ(nameAt(4000 + 1200 * 1), "X1.3");
    EXPECT_EQ(nameAt(4000 + 1200 * 2), "X1.2");
    EXPECT_EQ(nameAt(4000 + 1200 * 3), "X1.1");
    ASSERT_EQ(schema.ListB.size(), 1);
    // The strip is built from the new names, so its first terminal refers to the symbol that was
    // X1.3.
    EXPECT_EQ(schema.ListB[0].LBorne[0].Etage[1].InfoGen.SymboleBorne, "X1.1");
    EXPECT_TRUE(journal().lines().join('\n').contains("X1.3 devient X1.1"));
}

/// Gives each cable definition a core on every wire that it crosses.
void placeCores(TSchema& schema)
{
    for (TDefCable& cable : schema.ListDCa) {
        // The wires must already be in the schematic, since the cores are placed on those that the
        // cable line crosses. Without this step a cable has no core for the generation to find.
        const Wires crossed = ChercherFilSurDefCable(schema.ListF, cable);
        RepositionnerBrin(cable, Selection<const TFilBus>(crossed.begin(), crossed.end()));
    }
}

TEST(CableSymbols, OneSymbolGathersTheLinkEndsOfEachCable)
{
    beginJournalReport({}, "Générer un bornier");
    Sketch sketch = terminals(4);
    // W1 is drawn in two pieces, over terminals 1 and 2 and over terminal 4, and W2 crosses the
    // wire of terminal 3. Three definitions must give two symbols.
    sketch.cable("W1", {3000, 7000}, {4600, 7000}).cable("W1", {6600, 7000}, {7000, 7000});
    sketch.cable("W2", {5400, 7000}, {5800, 7000});
    TSchema schema = sketch;
    placeCores(schema);
    StripGenerationSettings settings = automaticSettings(schema);
    settings.cableSymbols.add = true;
    settings.cableSymbols.fields[1] = 7; // The notation of the cores.
    const int symbolsBefore = schema.ListS.size();

    ASSERT_FALSE(GenererBornierAuto(schema, settings).refused);
    ASSERT_EQ(schema.ListS.size(), symbolsBefore + 2);
    const TSymbole& w1 = schema.ListS[symbolsBefore];
    const TSymbole& w2 = schema.ListS[symbolsBefore + 1];
    EXPECT_EQ(w1.Nom(), "W1");
    EXPECT_EQ(w2.Nom(), "W2");
    EXPECT_EQ(w1.Folio, schema.ListB[0].Folio);
    // The choices of fields count from 0 and the fields of a symbol from 1, so the choice at index
    // 1 fills Champ[2].
    EXPECT_EQ(w1.Champ[2].Text, schema.ListDCa[0].Brin.Notation);
    EXPECT_EQ(ErreurJournal.Nombre.Fatale, 0);
    const QString page = journal().lines().join('\n');
    EXPECT_TRUE(page.contains("Borne: X1.4")); // The detail of each link end,
    EXPECT_TRUE(page.contains("Symbole: W2")); // and of each symbol.
}

TEST(CableSymbols, ACableOverTwoStripsIsRefusedBeforeAnyStripIsBuilt)
{
    beginJournalReport({}, "Générer un bornier");
    Sketch sketch = terminals(1);
    sketch.terminal("X2.1", {8000, 4000}).wire({8000, 5600}, {8000, 8000});
    // The line from x = 3000 to 8200 crosses the wire of X1.1 at 3200 and that of X2.1 at 8000, so
    // the cable belongs to both strips.
    sketch.cable("W1", {3000, 7000}, {8200, 7000});
    TSchema schema = sketch;
    placeCores(schema);
    const TSchema before = schema;
    StripGenerationSettings settings = automaticSettings(schema);
    settings.cableSymbols.add = true;

    const GenerationOutcome outcome = GenererBornierAuto(schema, settings);
    EXPECT_TRUE(outcome.refused);
    EXPECT_TRUE(outcome.refusal.contains("qui seraient sur des folios différents."));
    EXPECT_TRUE(schema == before);

    // The refused run left the schematic as it was, so it can be used again. With both strips
    // allowed on one folio, the same cable is accepted.
    settings.autoStrips.onePerFolio = false;
    ASSERT_FALSE(GenererBornierAuto(schema, settings).refused);
    EXPECT_EQ(schema.ListB.size(), 2);
}

TEST(CableSymbols, ACableOnALevelAboveMissingOnesCountsForItsStrip)
{
    beginJournalReport({}, "Générer un bornier");
    Sketch sketch = terminals(1);
    // The terminal of X2 has level 3 alone.
    sketch.terminal("X2.1.3", {8000, 4000}).wire({8000, 5600}, {8000, 8000});
    // A search that stopped at the first absent level of X2.1 would never reach level 3. It would
    // take W1 as a cable of X1 alone and let the run go on.
    sketch.cable("W1", {3000, 7000}, {8200, 7000});
    TSchema schema = sketch;
    placeCores(schema);
    StripGenerationSettings settings = automaticSettings(schema);
    settings.cableSymbols.add = true;

    const GenerationOutcome outcome = GenererBornierAuto(schema, settings);
    EXPECT_TRUE(outcome.refused);
    EXPECT_TRUE(outcome.refusal.contains("qui seraient sur des folios différents."));
}

TEST(CableSymbols, AfterOldStripFoliosAreDeletedTheSameCoresAreDrawn)
{
    // Generates the same strip with or without an old strip folio to delete, and returns the name
    // of each new cable symbol followed by its core texts. Both runs must agree, although the
    // deletion happens between the analysis of the cables and their drawing.
    const auto cableSymbolTexts = [](bool oldStripFolio) {
        beginJournalReport({}, "Générer un bornier");
        Sketch sketch = terminals(3);
        sketch.cable("W1", {3000, 7000}, {4600, 7000}).cable("W2", {5400, 7000}, {5800, 7000});
        if (oldStripFolio)
            sketch.on(1).add(test::generated(test::sampleStrip({1}))).on(0);
        TSchema schema = sketch;
        placeCores(schema);
        StripGenerationSettings settings = automaticSettings(schema);
        settings.autoStrips.folios = {0};
        settings.actions.deleteOldFolios = oldStripFolio;
        settings.cableSymbols.add = true;
        // The old folio holds a strip and no symbol, so its deletion does not shift this index.
        const int symbolsBefore = schema.ListS.size();

        EXPECT_FALSE(GenererBornierAuto(schema, settings).refused);
        EXPECT_EQ(schema.ListB.size(), 1); // The old strip went with its folio.
        QStringList texts;
        for (int index = symbolsBefore; index < schema.ListS.size(); ++index) {
            texts.push_back(schema.ListS[index].Nom());
            for (const TTexte& text : schema.ListS[index].LTe)
                texts.push_back(text.Text[0]);
        }
        return texts;
    };

    const QStringList kept = cableSymbolTexts(false);
    ASSERT_EQ(kept.size(), 5); // W1 and its two cores, W2 and its one.
    EXPECT_EQ(kept[0], "W1");
    EXPECT_EQ(cableSymbolTexts(true), kept);
}

/// Generates the strips with their cable symbols; the names of the symbols added, in list order.
QStringList generatedCableSymbols(TSchema& schema)
{
    // The cores are placed here, so callers pass a schematic as it was sketched. They begin the
    // journal report themselves.
    placeCores(schema);
    StripGenerationSettings settings = automaticSettings(schema);
    settings.cableSymbols.add = true;
    const int symbolsBefore = schema.ListS.size();
    EXPECT_FALSE(GenererBornierAuto(schema, settings).refused);
    QStringList added;
    for (int index = symbolsBefore; index < schema.ListS.size(); ++index)
        added.push_back(schema.ListS[index].Nom());
    return added;
}

TEST(CableSymbols, NumberedCablesComeInNumberOrderAndGatherTheirEndsAlongTheStrip)
{
    beginJournalReport({}, "Générer un bornier");
    Sketch sketch = terminals(3);
    // Cable 10 reaches the first and the last terminal, cable 9 the one between.
    sketch.cable("10", {3000, 7000}, {3400, 7000}).cable("10", {5400, 7000}, {5800, 7000});
    sketch.cable("9", {4200, 7000}, {4600, 7000});
    TSchema schema = sketch;

    // Compared as texts, 10 would come before 9; as numbers, 9 comes first, although cable 10 is
    // drawn first and reaches the first terminal.
    EXPECT_EQ(generatedCableSymbols(schema), (QStringList{"9", "10"}));
    const QString page = journal().lines().join('\n');
    const qsizetype ten = page.indexOf("Symbole: 10");
    ASSERT_GE(ten, 0);
    // Symbol 10 is the last one, so the first count found after its name is its own: its two
    // cores, from terminals 1 and 3.
    EXPECT_TRUE(page.indexOf("Nb de brins g&eacute;n&eacute;r&eacute;s: 2", ten) > ten);
}

TEST(CableSymbols, MixedDesignatorsComeInTheOrderOfTheirComparison)
{
    beginJournalReport({}, "Générer un bornier");
    // Designators of several lengths, numbers and texts, one of them on two terminals apart.
    const QStringList designators{"W10", "W1", "B2", "W1", "12", "W2", "9", "W"};
    Sketch sketch = terminals(int(designators.size()));
    for (int index = 0; index < designators.size(); ++index) {
        const int x = 2000 + 1200 * (index + 1);
        // Each line is 400 wide around its own terminal while terminals stand 1200 apart, so it
        // crosses one wire. W1 appears twice, which turns eight lines into seven symbols.
        sketch.cable(designators[index], {x - 200, 7000}, {x + 200, 7000});
    }
    TSchema schema = sketch;

    // Integers by value and before texts; texts by their letters, then by their number's value.
    EXPECT_EQ(generatedCableSymbols(schema),
              (QStringList{"9", "12", "B2", "W", "W1", "W2", "W10"}));
}

TEST(CableSymbols, TheRefusalNamesEachCableOverSeveralStripsOnceInTheOrderOfItsCharacters)
{
    beginJournalReport({}, "Générer un bornier");
    Sketch sketch = terminals(4);
    sketch.terminal("X2.1", {8000, 4000}).wire({8000, 5600}, {8000, 8000});
    sketch.terminal("X2.2", {9200, 4000}).wire({9200, 5600}, {9200, 8000});
    // W2 and W10 each reach both strips, W2 twice on X1; W3 stays on X1.
    sketch.cable("W2", {3000, 7000}, {4600, 7000}).cable("W2", {7800, 7000}, {8200, 7000});
    sketch.cable("W10", {5400, 7000}, {5800, 7000}).cable("W10", {9000, 7000}, {9400, 7000});
    sketch.cable("W3", {6600, 7000}, {7000, 7000});
    TSchema schema = sketch;
    placeCores(schema);
    StripGenerationSettings settings = automaticSettings(schema);
    settings.cableSymbols.add = true;

    ASSERT_TRUE(GenererBornierAuto(schema, settings).refused);
    const QStringList lines = journal().lines();
    QStringList named;
    // Journal lines carry HTML, so the name is what stands between the label and the next tag.
    for (const QString& line : lines) {
        if (line.contains("C&acirc;ble: "))
            named.push_back(line.section("C&acirc;ble: ", 1).section('<', 0, 0));
    }
    // Compared character by character, W10 comes before W2, unlike the order of the drawn symbols.
    // W2 crosses two wires of X1 and one of X2 but is named once.
    EXPECT_EQ(named, (QStringList{"W10", "W2"}));
}

TEST(CableSymbols, FreelyPlacedFieldsKeepTheirOffsetsAndFaultsNameTheSidesOfTheOrientation)
{
    beginJournalReport({}, "Générer un bornier");
    Sketch sketch = terminals(2);
    sketch.cable("W1", {3000, 7000}, {4600, 7000});
    TSchema schema = sketch;
    placeCores(schema);
    StripGenerationSettings settings = automaticSettings(schema);
    settings.cableSymbols.add = true;
    TOptionSymboleCable::FixedFields& placed = settings.cableSymbols.looks.DecalageChamps;
    placed.Actif = true;
    placed.Valeur[2] = {-600, 2400};
    const int symbolsBefore = schema.ListS.size();
    // The copy is taken before the first run, so the second one starts without the strip and the
    // symbol that the first run adds.
    TSchema vertical = schema;

    ASSERT_FALSE(GenererBornierAuto(schema, settings).refused);
    ASSERT_EQ(schema.ListS.size(), symbolsBefore + 1);
    const TSymbole& w1 = schema.ListS[symbolsBefore];
    // The offset at index 2 belongs to Champ[3], and it is measured from the origin of the symbol.
    EXPECT_EQ(w1.Champ[3].Pos - w1.Origine, (TPoint{-600, 2400}));

    beginJournalReport({}, "Générer un bornier");
    settings.autoStrips.orientation = TOrientationHV::Verti;
    // The cable symbol now has no link to stand on. The fault must call the second side the right
    // of the strip, as the orientation is vertical, and no symbol is added.
    settings.links.secondSide = false;
    GenererBornierAuto(vertical, settings);
    const QString page = journal().lines().join('\n');
    EXPECT_TRUE(page.contains("Position: A droite du bornier")) << page.toStdString();
    EXPECT_TRUE(page.contains("Onglet Liaison / A droite du bornier"));
    EXPECT_EQ(vertical.ListS.size(), symbolsBefore);
}

TEST(StripPreview, ShowsTheRefusalOfOkAndWritesNoJournal)
{
    const TSchema schema = Sketch(1);
    StripGenerationSettings settings;
    settings.manual.levels = 5;
    // The length of the journal is noted so that the preview can be shown to add nothing, even
    // when it is refused.
    const qsizetype lines = journal().lines().size();
    const StripPreviewRun run = previewStrip(schema, settings);
    EXPECT_EQ(run.unavailable,
              QStringList({"Aperçu non disponible",
                           "Onglet Manuel: Le nombre d'étage doit être entre 1 et 4"}));
    EXPECT_EQ(journal().lines().size(), lines);

    // The same settings with a valid count of levels give a preview; the other values are the
    // defaults.
    settings.manual.levels = 2;
    const StripPreviewRun shown = previewStrip(schema, settings);
    ASSERT_TRUE(shown.available());
    EXPECT_EQ(shown.sketch.ListB.size(), 1);
    EXPECT_EQ(shown.sketch.ListF.size(), 6); // 3 terminals of 2 levels, linked on one side.
}

TEST(StripPreview, AnEmptyOrBlankListOfStripsIsNamedBeforeItIsAnalysed)
{
    const TSchema schema = terminals(2);
    StripGenerationSettings settings = automaticSettings(schema);
    settings.autoStrips.extraction = StripExtraction::listed;
    // Blanks alone count as an empty list. Commas with nothing between them are a list, but one
    // that cannot be analysed. The third line of the message names the setting at fault.
    const std::vector<std::pair<QString, QString>> cases{{"  ", "Vide [ non défini ]"},
                                                         {" , ,", "Analyse impossible"}};
    for (const auto& [list, fault] : cases) {
        settings.autoStrips.listedStrips = list;
        EXPECT_EQ(previewStrip(schema, settings).unavailable,
                  QStringList({"Aperçu non disponible", fault,
                               "( Extraire / Uniquement les borniers suivants: )"}));
    }
    settings.autoStrips.listedStrips = "X1";
    EXPECT_TRUE(previewStrip(schema, settings).available());
}

TEST(StripPreview, ShowsTheLowestNumbersOfAStripWhateverItsSpan)
{
    Sketch sketch = terminals(70, "X9");
    // This stray number makes the span of X9 two thousand million wide, so the preview must not go
    // through the numbers of the span.
    sketch.terminal("X9.2000000000", {3000, 12000});
    StripGenerationSettings settings = automaticSettings(sketch.schema());
    const StripPreviewRun run = previewStrip(sketch.schema(), settings);
    ASSERT_TRUE(run.available()) << run.unavailable.join('/').toStdString();
    EXPECT_EQ(run.title, "Mode automatique : Aperçu du 1er bornier: X9");
    ASSERT_EQ(run.sketch.ListB.size(), 1);
    EXPECT_EQ(run.sketch.ListB[0].LBorne.size(), maxPreviewTerminals);
    // Of the 71 terminals, the preview keeps the lowest numbers up to its limit, so the last one
    // shown is 60.
    EXPECT_EQ(run.sketch.ListB[0].LBorne.back().Numero.Text, "60");
}

TEST(LinkFilterFile, KeepsBothTextsAndReadsAMissingOneAsEmpty)
{
    const QString path = test::scratchPath("liaisons.fil");
    EcrireFichierFiltre(path, {"M,S,H", "KM1..KM4"});
    EXPECT_EQ(LireFichierFiltre(path), (LinkFilterTexts{"M,S,H", "KM1..KM4"}));
    // Two empty texts are written and read back as empty, which gives the same result as a file
    // that does not exist.
    EcrireFichierFiltre(path, {});
    EXPECT_EQ(LireFichierFiltre(path), LinkFilterTexts());
    EXPECT_EQ(LireFichierFiltre(test::scratchPath("absent.fil")), LinkFilterTexts());
}

} // namespace
} // namespace quimbel
