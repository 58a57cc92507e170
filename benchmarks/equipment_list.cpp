#include "core/foundation/files/text_file.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/equipment_import.h"
#include "core/model/cabinet/equipment_list_writer.h"
#include "support/foundation/test_environment.h"

#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace quimbel::benchmarks {
namespace {

using benchmark::State;

constexpr int fileEvery = 7; ///< Entries whose view a sub-folder holds, one in so many.

/// A library of that many sub-folders of ten views each, made at first use.
ViewLibraries libraryOf(int subFolders)
{
    const QString root = test::scratchPath("lib" + QString::number(subFolders)) + '/';
    if (!QFileInfo::exists(root)) {
        for (int folder = 0; folder < subFolders; ++folder) {
            const QString path = root + QString("Famille%1").arg(folder);
            QDir().mkpath(path);
            for (int view = 0; view < 10; ++view)
                writeTextFile(path + QString("/vue%1_%2.xsy").arg(folder).arg(view), u"¤#FIN¤\n",
                              TextEncoding::Utf8);
        }
    }
    ViewLibraries libraries;
    libraries.folders[0] = root;
    libraries.explored[0] = true;
    return libraries;
}

/// Entries without a sub-folder, each looked for in the whole library: a few are there.
QString listOf(int entries, int subFolders)
{
    const QString path = test::scratchPath(QString("liste%1.mkli").arg(entries));
    if (!QFileInfo::exists(path)) {
        std::vector<ListedEntry> listed;
        for (int number = 0; number < entries; ++number) {
            const QString view = number % fileEvery == 0
                                     ? QString("vue%1_3").arg(number % subFolders)
                                     : QString("absente%1").arg(number);
            TMkli entry("01", "KM" + QString::number(number), "A1", view);
            entry.Taille = "45x80";
            listed.push_back({entry});
        }
        EcrireListeMkli(path, listed, {});
    }
    return path;
}

/// The first import of a list, with the journal's check of every entry.
void equipment_import(State& state)
{
    const int entries = int(state.range(0));
    const int subFolders = int(state.range(1));
    const ViewLibraries libraries = libraryOf(subFolders);
    const QString path = listOf(entries, subFolders);
    for (auto _ : state) {
        TArmoire cabinet;
        importEquipmentList(cabinet, path, {}, libraries);
        benchmark::DoNotOptimize(cabinet.ListMkli.size());
    }
}

/// Synchronising a list of that many entries with a newer one whose last tenth moved elsewhere.
void equipment_synchronise(State& state)
{
    const int entries = int(state.range(0));
    const ViewLibraries libraries = libraryOf(int(state.range(1)));
    TArmoire cabinet;
    importEquipmentList(cabinet, listOf(entries, int(state.range(1))), {}, libraries);
    std::vector<ListedEntry> newer;
    for (int index = 0; index < entries; ++index) {
        TMkli entry = cabinet.ListMkli[index];
        if (index >= entries - entries / 10)
            entry.Localisation = "A2";
        newer.push_back({entry});
    }
    const QString path = test::scratchPath("nouvelle.mkli");
    EcrireListeMkli(path, newer, {});
    for (auto _ : state) {
        TArmoire merged = cabinet;
        importEquipmentList(merged, path, {.merge = MkliMerge::synchronise}, libraries);
        benchmark::DoNotOptimize(merged.ListMkli.size());
    }
}

void onTwoSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({2000, 50})->Args({20000, 500})->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(equipment_import)->Apply(onTwoSizes)->Iterations(1);
BENCHMARK(equipment_synchronise)->Apply(onTwoSizes)->Iterations(1);

} // namespace
} // namespace quimbel::benchmarks
