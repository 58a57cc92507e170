#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/object/undo.h"
#include "core/render/cabinet/cabinet_folio_painter.h"
#include "core/render/cabinet/cabinet_folio_preview.h"
#include "support/foundation/process_memory.h"
#include "support/foundation/test_environment.h"
#include "support/model/cabinet_showcase.h"
#include "support/model/every_kind_cabinet.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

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

/// The first folio, with its 40 symbols and its plate of 12,800 holes, whole in the window at zoom
/// 1: the time is the folio's, whatever the size of the cabinet.
void cabinet_paint_folio(State& state)
{
    const TArmoire cabinet = perforatedCabinet(int(state.range()));
    QImage window(1525, 1090, QImage::Format_RGB32);
    for (auto _ : state) {
        window.fill(Qt::white);
        QPainter painter(&window);
        const PaintContext context(painter, {0.05, {}});
        paintCabinetFolio(context, cabinet, 0, {.order = cabinetBackgroundOrder()});
        paintCabinetFolio(context, cabinet, 0, {.order = cabinetForegroundOrder()});
    }
}

/// A preview of each folio, as the folio dialogs show them.
void cabinet_previews(State& state)
{
    const TArmoire cabinet = perforatedCabinet(int(state.range()));
    QImage box(200, 200, QImage::Format_RGB32);
    for (auto _ : state) {
        for (int folio = 0; folio < cabinet.folioCount(); ++folio) {
            QPainter painter(&box);
            DessinerApercuFolioArmoire(painter, box.size(), cabinet, folio);
        }
    }
    state.counters["seconds_per_preview"] = benchmark::Counter(
        double(cabinet.folioCount()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void onBothSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(cabinet_read)->Apply(onBothSizes);
BENCHMARK(cabinet_write)->Apply(onBothSizes);
BENCHMARK(cabinet_insert_folio_0)->Apply(onBothSizes);
BENCHMARK(cabinet_paint_folio)->Apply(onBothSizes);
BENCHMARK(cabinet_previews)->Apply(onBothSizes);
BENCHMARK(cabinet_undo_step)->Apply(onBothSizes)->Iterations(20);

} // namespace
} // namespace quimbel::cabinet_benchmarks
