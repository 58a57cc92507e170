#include "core/model/table/exchange/grouped_names.h"
#include "support/model/large_schematic.h"

#include <benchmark/benchmark.h>

namespace quimbel {
namespace {

/// The list page of the bulk symbol editor: every symbol's name under its value. Each contact
/// holds the position of its coil as its value, so most values are new.
void grouped_names(benchmark::State& state)
{
    const TSchema schema = largeSchematic(int(state.range(0)));
    for (auto _ : state) {
        TListEnr groups;
        for (const TSymbole& symbol : schema.ListS)
            groups.AddNewSimple(symbol.Nom(), symbol.Champ[2].Text);
        benchmark::DoNotOptimize(groups.size());
    }
    state.SetComplexityN(std::int64_t(schema.ListS.size()));
}

BENCHMARK(grouped_names)
    ->Arg(50)
    ->Arg(500)
    ->ArgName("folios")
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
} // namespace quimbel
