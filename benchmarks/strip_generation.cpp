#include "cold_caches.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/terminal_strip/generation/automatic_generation.h"
#include "shown_document.h"
#include "support/model/large_schematic.h"
#include "support/model/sample_symbols.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace quimbel {
namespace {

constexpr int terminalsPerFolio = 10;
constexpr int strips = 40;

constexpr int terminalY = 18000;
constexpr int wireEndY = terminalY + samplePinSpan + 800;
constexpr int cableY = terminalY + samplePinSpan + 400;

/// Ten terminals a folio, dealt in turn to forty strips, below the relay logic. Each is wired
/// down through a cable of its own.
TSchema schematicWithTerminals(int folios)
{
    TSchema schema = largeSchematic(folios);
    int dealt = 0;
    for (int folio = 0; folio < folios; ++folio) {
        for (int index = 0; index < terminalsPerFolio; ++index, ++dealt) {
            const QString name = QString("X%1.%2").arg(dealt % strips + 1).arg(dealt / strips + 1);
            const int x = 2000 + 1600 * index;
            schema.ListS.push_back(sampleTerminal(name, {x, terminalY}, folio));
            const TFilBus& wire = schema.ListF.push_back(
                TFilBus({x, terminalY + samplePinSpan}, {x, wireEndY}, folio));
            TDefCable cable(folio);
            cable.A1 = {x - 200, cableY};
            cable.A2 = {x + 200, cableY};
            cable.Repere.Text = "W" + QString::number(dealt + 1);
            RepositionnerBrin(cable, {&wire});
            schema.ListDCa.push_back(cable);
        }
    }
    return schema;
}

/// Every folio analysed, then one new folio per strip, with links, their numbers and a cable
/// symbol at the end of each link. Neither making the copy nor freeing it is timed: the program
/// never frees the document after generating. The copy is indexed by folio as the window leaves a
/// shown document, and not left in the processor's caches.
void terminal_strips(benchmark::State& state)
{
    const TSchema source = schematicWithTerminals(int(state.range(0)));
    StripGenerationSettings settings;
    settings.automatic = true;
    settings.autoStrips.folios = TSetFolio::all(source.folioCount());
    settings.links.secondSide = true;
    settings.links.numberSecondSide = true;
    settings.cableSymbols.add = true;
    settings.cableSymbols.fields[0] = 0;
    std::optional<TSchema> copy;
    for (auto _ : state) {
        state.PauseTiming();
        copy.reset();
        TSchema& schema = copy.emplace(source);
        indexAsShown(schema);
        evictProcessorCaches();
        beginJournalReport({}, "Générer un bornier");
        state.ResumeTiming();
        const GenerationOutcome outcome = GenererBornierAuto(schema, settings);
        const int cableSymbols = schema.ListS.size() - source.ListS.size();
        if (outcome.strips != strips || ErreurJournal.Nombre.Fatale != 0 ||
            cableSymbols != terminalsPerFolio * int(state.range(0)))
            state.SkipWithError("The strips and cable symbols were not all generated");
    }
}

BENCHMARK(terminal_strips)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace quimbel
