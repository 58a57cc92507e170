/*
 * Times a check of symbols against a library of footprints. The library is laid out on disk before
 * the timed loop, in a scratch folder named for the number of symbols, so the two sizes do not
 * share files. The loop then repeats the check on the same unchanged input, and the symbol count
 * feeds the linear fit that the registration asks for.
 */
#include "symbol_viewer/footprints/footprint_check.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace quimbel::ombrix {
namespace {

constexpr int footprintsPerFolder = 100;
constexpr int footprintFolders = 10;

/// As many symbols as asked, one in three naming a footprint that does not exist, and a
/// thousand footprints in ten sub-folders; written at first use.
FootprintCheck libraryOf(int symbols)
{
    const QString root = test::scratchPath(QString("empreintes_%1/").arg(symbols));
    FootprintCheck check{.footprintFolders = {root + "emp/", {}, {}},
                         .symbolRoot = root + "sym/",
                         .symbolFolder = root + "sym/",
                         .withSurfaceMount = true};
    QDir().mkpath(check.symbolFolder);
    for (int folder = 0; folder < footprintFolders; ++folder) {
        const QString path = QString("%1emp/famille%2/").arg(root).arg(folder);
        QDir().mkpath(path);
        for (int footprint = 0; footprint < footprintsPerFolder; ++footprint)
            QFile(path + QString("E%1_%2.cps").arg(folder).arg(footprint))
                .open(QIODevice::WriteOnly);
    }
    TSymbole symbol = sampleCoil("U1");
    for (int index = 0; index < symbols; ++index) {
        // Symbol 123 gets folder 3 and footprint 23, so "e3_23", for which E3_23.cps was created
        // above; the two differ in the case of the first letter. As 123 divides by 3, it also gets
        // "INCONNUE", which no file bears.
        const int folder = index % footprintFolders;
        const int footprint = index % footprintsPerFolder;
        symbol.Champ[3].Text = QString("e%1_%2").arg(folder).arg(footprint);
        symbol.Champ[4].Text = index % 3 == 0 ? "INCONNUE" : QString();
        const QString path = check.symbolFolder + QString("symbole %1.xsy").arg(index);
        // Symbol files from an earlier run are kept, but the path is listed either way, so the
        // check sees the full count.
        if (!QFile::exists(path))
            writeSymbolFile(symbol, path);
        check.symbols << path;
    }
    return check;
}

/// The footprints are hashed once; each symbol is one look-up.
void footprint_check(benchmark::State& state)
{
    const FootprintCheck check = libraryOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(VerifierEmpreintes(check).size());
    state.SetComplexityN(state.range(0));
}

BENCHMARK(footprint_check)
    ->Arg(500)
    ->Arg(2000)
    ->ArgName("symbols")
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
} // namespace quimbel::ombrix
