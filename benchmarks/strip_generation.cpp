#include "core/foundation/journal/journal_errors.h"
#include "core/model/terminal_strip/generation/automatic_generation.h"
#include "support/model/large_schematic.h"
#include "support/model/sample_symbols.h"

#include <benchmark/benchmark.h>

namespace quimbel {
namespace {

constexpr int terminalsPerFolio = 10;
constexpr int strips = 40;

/// Ten terminals a folio, dealt in turn to forty strips, below the relay logic.
TSchema schematicWithTerminals(int folios)
{
    TSchema schema = largeSchematic(folios);
    int dealt = 0;
    for (int folio = 0; folio < folios; ++folio) {
        for (int index = 0; index < terminalsPerFolio; ++index, ++dealt) {
            const QString name = QString("X%1.%2").arg(dealt % strips + 1).arg(dealt / strips + 1);
            schema.ListS.push_back(sampleTerminal(name, {2000 + 1600 * index, 18000}, folio));
        }
    }
    return schema;
}

/// Every folio analysed, then one new folio per strip, with links and their numbers.
void generate_strips(benchmark::State& state)
{
    const TSchema source = schematicWithTerminals(int(state.range(0)));
    StripGenerationSettings settings;
    settings.automatic = true;
    settings.autoStrips.folios = TSetFolio::all(source.folioCount());
    settings.links.secondSide = true;
    settings.links.numberSecondSide = true;
    for (auto _ : state) {
        state.PauseTiming();
        TSchema schema = source;
        beginJournalReport({}, "Générer un bornier");
        state.ResumeTiming();
        const GenerationOutcome outcome = GenererBornierAuto(schema, settings);
        if (outcome.strips != strips || ErreurJournal.Nombre.Fatale != 0)
            state.SkipWithError("The strips were not all generated");
    }
}

BENCHMARK(generate_strips)
    ->Arg(50)
    ->Arg(500)
    ->ArgNames({"folios"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace quimbel
