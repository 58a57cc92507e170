#include "core/model/cable/cable_cores.h"
#include "core/model/terminal_strip/generation/terminal_analysis.h"
#include "core/model/terminal_strip/generation/terminal_cable_cores.h"
#include "core/model/wiring/wires/attached_wires.h"
#include "core/model/wiring/wires/symbol_wires.h"
#include "support/model/sketch.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

/// Terminals X1.1 to X1.3, 2000 apart from x = 3000, their pins at y = 4000 and 5600.
TSchema terminalsWithCables()
{
    Sketch sketch(2);
    for (int number = 1; number <= 3; ++number)
        sketch.terminal("X1." + QString::number(number), {1000 + 2000 * number, 4000});
    sketch.terminal("X1.4", {11000, 4000});
    sketch.on(1).terminal("X1.5", {9000, 4000}).on(0);
    // X1.1: a bare wire first, then one up from the top pin under W2, then one down under W1.
    sketch.wire({3000, 5600}, {2000, 5600});
    sketch.wire({3000, 4000}, {3000, 2000}).cable("W2", {2800, 3000}, {3200, 3000});
    sketch.wire({3000, 5600}, {3000, 8000}).cable("W1", {2800, 7000}, {3200, 7000});
    // X1.2: one wire from pin to pin, under W3.
    sketch.wire({5000, 4000}, {5000, 5600}).cable("W3", {4800, 4800}, {5200, 4800});
    // X1.3: a bus, which is no conductor, under W4.
    sketch.bus({7000, 5600}, {7000, 8000}).cable("W4", {6800, 7000}, {7200, 7000});
    // X1.4 has no wire. X1.5 lies on folio 1, where only its wire is, under no cable; the same
    // wire on folio 0 is under W5.
    sketch.wire({9000, 5600}, {9000, 8000}).cable("W5", {8800, 7000}, {9200, 7000});
    sketch.on(1).wire({9000, 5600}, {9000, 8000});
    TSchema schema = sketch;
    for (TDefCable& cable : schema.ListDCa) {
        const Wires crossed = ChercherFilSurDefCable(schema.ListF, cable);
        RepositionnerBrin(cable, Selection<const TFilBus>(crossed.begin(), crossed.end()));
    }
    return schema;
}

struct TerminalCase {
    const char* terminal;
    const char* cable; ///< Empty for none.
};

TEST(TerminalCableCores, FindsTheCoreOfTheFirstWireOfTheFolioOnAPin)
{
    const TSchema schema = terminalsWithCables();
    const TerminalCase cases[] = {{"X1.1", "W2"}, {"X1.5", ""}, {"X1.2", "W3"},
                                  {"X1.3", ""},   {"X1.4", ""}, {"X1.1", "W2"}};
    std::vector<const TSymbole*> terminals;
    for (const TerminalCase& test : cases)
        terminals.push_back(schema.ListS.BorneExiste(test.terminal));
    terminals.push_back(nullptr);

    const std::vector<std::optional<CableCore>> cores = cableCoresOf(schema, terminals);
    ASSERT_EQ(cores.size(), terminals.size());
    EXPECT_FALSE(cores.back());
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].terminal);
        ASSERT_NE(terminals[index], nullptr);
        const std::optional<CableCore>& found = cores[index];
        EXPECT_EQ(found ? found->cable->Repere.Text : QString(), QString(cases[index].cable));

        // As the walk over every wire of the folio finds it.
        const std::optional<CableCore> walked = ChercherBrinCableDessous(
            ChercherFilSurSymbole(schema.ListF, *terminals[index]), schema.ListDCa);
        ASSERT_EQ(found.has_value(), walked.has_value());
        if (found) {
            EXPECT_EQ(found->cable, walked->cable);
            EXPECT_EQ(found->core, walked->core);
        }
    }
}

TEST(TerminalCableCores, HoldsTheCoreOfEachLevelOfTheAnalysis)
{
    const TSchema schema = terminalsWithCables();
    TerminalAnalysis analysis;
    TerminalAnalysis::Strip& strip = analysis.addStrip("X1");
    // X1.1 and X1.4 stacked on one terminal, X1.3 alone; X1.2, under W3, is left out.
    TGenBorneFR& stacked = strip.terminals.add("X1", "1");
    stacked.Etage[1].SymboleBorne = schema.ListS.BorneExiste("X1.1");
    stacked.Etage[2].SymboleBorne = schema.ListS.BorneExiste("X1.4");
    strip.terminals.add("X1", "3").Etage[1].SymboleBorne = schema.ListS.BorneExiste("X1.3");

    const TerminalCableCores cores(schema, analysis);
    const TerminalCase cases[] = {{"X1.1", "W2"}, {"X1.4", ""}, {"X1.3", ""}, {"X1.2", ""}};
    for (const TerminalCase& test : cases) {
        SCOPED_TRACE(test.terminal);
        const std::optional<CableCore> found = cores.of(schema.ListS.BorneExiste(test.terminal));
        EXPECT_EQ(found ? found->cable->Repere.Text : QString(), QString(test.cable));
    }
    EXPECT_FALSE(cores.of(nullptr));
}

} // namespace
} // namespace quimbel
