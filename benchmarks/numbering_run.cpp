#include "schematic_editor/dialogs/numbering/numbering_run.h"
#include "cold_caches.h"
#include "core/foundation/journal/journal_errors.h"
#include "shown_document.h"
#include "support/model/large_schematic.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace quimbel::zarvel {
namespace {

constexpr int dashSeparator = 2;
constexpr int folioDigits = 2;
constexpr int numberDigits = 3;

/// "01-001" onward: every number of the folios replaced, as the dialog's OK does.
NumberingChoice folioAndNumber(const TSchema& schema)
{
    NumberingChoice choice;
    choice.action = NumberingAction::replace;
    choice.showJournal = false;
    choice.operation = "Numéroter le schéma";
    NumberingRequest& request = choice.request;
    request.method = TMethodeNum::mFolNum;
    request.folios = schema.ListFo.SetFolioTous();
    request.options.OptionFolNum = {.IndexSeparateur = dashSeparator,
                                    .Formatage = true,
                                    .NbChiffreFolio = folioDigits,
                                    .NbChiffreNumero = numberDigits};
    return choice;
}

/// The whole run and its journal report: the three lists of the numbers added included. Each run
/// numbers a fresh copy, made, indexed and freed with the timer paused, as the reports' cases do.
void number_wires_dialog(benchmark::State& state)
{
    const TSchema source = largeSchematic(int(state.range(0)));
    const NumberingChoice choice = folioAndNumber(source);
    std::optional<TSchema> copy;
    for (auto _ : state) {
        state.PauseTiming();
        copy.reset();
        TSchema& schema = copy.emplace(source);
        indexAsShown(schema);
        beginJournalReport({}, choice.operation);
        evictProcessorCaches();
        state.ResumeTiming();
        const NumberingOutcome outcome = ExecuterNumerotation(schema, choice, NumberingPlan{});
        state.counters["wires"] = double(schema.ListF.size());
        state.counters["numbers"] = double(outcome.newNumbers.size());
        if (outcome.newNumbers.empty() || !outcome.faultyWires.empty())
            state.SkipWithError("The wires were not all numbered");
    }
}

BENCHMARK(number_wires_dialog)
    ->Arg(50)
    ->Arg(250)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace quimbel::zarvel
