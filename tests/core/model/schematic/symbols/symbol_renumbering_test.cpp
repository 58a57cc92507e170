/*
 * Runs renumbering requests on small schematics and compares the resulting names, in list order,
 * with the expected ones. Requests name the folios they act on, and names on other folios stay
 * reserved, so new numbers have to step over them. Conflicts are read from the journal's error
 * counts after the run.
 */
#include "core/model/schematic/symbols/symbol_renumbering.h"

#include "core/foundation/journal/journal_errors.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

using Renaming = RenumberingRequest::Action;

// The schema is taken by value, so callers can run several requests from the same starting names.
// The journal operation has to begin before the renumbering that reports into it.
QString namesAfter(TSchema schema, const RenumberingRequest& request)
{
    JournalDebutOperation({});
    Renumeroter(schema, request);
    QStringList names;
    for (const TSymbole& symbol : schema.ListS)
        names += symbol.Nom();
    return names.join(' ');
}

TEST(SymbolRenumbering, EachActionGivesItsNamesAndSparesThoseOfOtherFolios)
{
    const TSchema schema = Sketch(2)
                               .coil("KM10", {2000, 2000})
                               .coil("KM9", {6000, 2000})
                               .coil("A", {4000, 2000})
                               .on(1)
                               .coil("KM2", {2000, 2000});
    // The default order goes by name, with numbers compared as numbers: A, KM9, KM10. They become
    // KM1, KM3 and KM4, because KM2 is in use on the second folio. From left to right the order is
    // KM10, A, KM9 instead.
    const std::pair<RenumberingRequest, const char*> cases[] = {
        {{}, "KM4 KM3 KM1 KM2"},
        {{.order = RenumberingRequest::Order::leftToRight}, "KM1 KM4 KM3 KM2"},
        {{.action = Renaming::byName}, "KM101 KM91 A1 KM2"},
        {{.action = Renaming::compose, .pattern = "<F><Sa><Si>"}, "01KM03 01KM02 01KM01 KM2"},
        {{.action = Renaming::ofAbbreviation, .abbreviation = "Q"}, "KM10 KM9 A KM2"},
        {{.action = Renaming::startingWith,
          .nameStart = "K",
          .changePrefix = true,
          .newPrefix = "Q"},
         "Q2 Q1 A KM2"},
        {{.action = Renaming::shiftNames, .firstName = "KM10", .nameShift = 2}, "KM12 KM9 A KM2"},
    };
    for (auto [request, names] : cases) {
        // The table leaves the folios out; the loop variable is a copy and can be completed here.
        request.folios = {0};
        EXPECT_EQ(namesAfter(schema, request), names);
    }
}

TEST(SymbolRenumbering, SlavesFollowTheirMasterAndASkippedMasterKeepsItsName)
{
    const TSchema schema = Sketch(2)
                               .coil("KA", {2000, 2000})
                               .coil("KM1", {6000, 2000})
                               .on(1)
                               .contact("KM1", {2000, 2000})
                               .link("KM1");
    // The contact is on a folio that was not requested, yet it takes the new name of its master.
    EXPECT_EQ(namesAfter(schema, {.folios = {0}, .masters = true}), "KM1 KM2 KM2");
    // KM1 now keeps its name because its slave is on another folio, so KA has to skip to KM2.
    EXPECT_EQ(
        namesAfter(schema, {.folios = {0}, .masters = true, .skipMastersOfDistantSlaves = true}),
        "KM2 KM1 KM1");
}

TEST(SymbolRenumbering, ShiftsReportWhatTheyRunInto)
{
    const TSchema schema = Sketch(2)
                               .coil("K1", {2000, 2000})
                               .terminal("X1.1", {4000, 2000})
                               .terminal("X1.2", {6000, 2000})
                               .on(1)
                               .coil("K2", {2000, 2000});
    // Shifting K1 runs into the K2 of the second folio, which counts as a warning.
    namesAfter(schema, {.action = Renaming::shiftNames, .folios = {0}, .firstName = "K1"});
    EXPECT_EQ(ErreurJournal.Nombre.Avertissement, 1);

    RenumberingRequest terminals{
        .action = Renaming::shiftTerminals, .folios = {0}, .strip = "X1", .firstTerminal = 2};
    // The default shift is 1 and starts at terminal 2, so X1.1 stays.
    EXPECT_EQ(namesAfter(schema, terminals), "K1 X1.1 X1.3 K2");
    // A strip without terminals is reported as an important error.
    terminals.strip = "X9";
    namesAfter(schema, terminals);
    EXPECT_EQ(ErreurJournal.Nombre.Importante, 1);
}

} // namespace
} // namespace quimbel
