#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/object/undo.h"
#include "support/foundation/process_memory.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace quimbel::cabinet_benchmarks {
namespace {

using benchmark::State;

/// The file of a cabinet of that many folios, written at first use.
QString cabinetFileOf(const State& state)
{
    const QString path = test::scratchPath(QString::number(state.range()) + ".mkvu");
    if (!QFileInfo::exists(path))
        writeCabinet(largeCabinet(int(state.range())), path);
    return path;
}

void cabinet_read(State& state)
{
    const QString path = cabinetFileOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(readCabinet(path));
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}

void cabinet_write(State& state)
{
    const TArmoire cabinet = readCabinet(cabinetFileOf(state));
    for (auto _ : state)
        writeCabinet(cabinet, test::scratchPath("saved.mkvu"));
}

/// A folio put before the first one and taken away again: every object changes folio twice.
void cabinet_insert_folio_0(State& state)
{
    TArmoire cabinet = largeCabinet(int(state.range()));
    for (auto _ : state) {
        InsererUnFolioAvant(cabinet, 0, {});
        SupprimerUnFolio(cabinet, 0);
    }
}

/// An undo step of a small change, and the memory that each such step keeps.
void cabinet_undo_step(State& state)
{
    TArmoire cabinet = largeCabinet(int(state.range()));
    std::vector<Snapshot> steps;
    steps.emplace_back(cabinet);
    const double before = test::mebibytes("VmRSS");
    int folio = 0;
    for (auto _ : state) {
        cabinet.ListS.onFolio(folio).front()->Deplacer({400, 0});
        cabinet.ListR.onFolio(folio).front()->Dim.Longueur += 100;
        steps.emplace_back(cabinet);
        folio = (folio + 1) % cabinet.folioCount();
    }
    state.counters["MiB_per_step"] =
        (test::mebibytes("VmRSS") - before) /
        double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void onBothSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(cabinet_read)->Apply(onBothSizes);
BENCHMARK(cabinet_write)->Apply(onBothSizes);
BENCHMARK(cabinet_insert_folio_0)->Apply(onBothSizes);
BENCHMARK(cabinet_undo_step)->Apply(onBothSizes)->Iterations(20);

} // namespace
} // namespace quimbel::cabinet_benchmarks
