#include "core/formats/cad/cad_file.h"
#include "core/foundation/journal/journal_errors.h"
#include "symbol_editor/import/batch_conversion.h"
#include "symbol_editor/import/symbol_conversion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace quimbel::plenor {
namespace {

/// A line and a circle of its own size, as a drawn symbol has a few dozen entities.
cad::Drawing smallDrawing(int index)
{
    constexpr int entities = 40;
    cad::Drawing drawing;
    for (int part = 0; part < entities; ++part) {
        const double x = part % 8 * 10, y = part / 8 * 10;
        drawing.model().push_back({cad::Line{{x, y}, {x + 5 + index % 7, y}}});
        drawing.model().push_back({cad::Circle{{x + 5, y + 5}, 2.0 + index % 3}});
    }
    return drawing;
}

/// The folder of a batch: drawings, one of them broken.
void fillFolder(const QString& folder, int count)
{
    for (int index = 0; index < count; ++index)
        cad::writeDrawing(
            smallDrawing(index),
            QDir(folder).filePath(QString("symbole_%1.dxf").arg(index, 4, 10, QChar('0'))),
            cad::Format::Dxf);
    QFile broken(QDir(folder).filePath("symbole_0003.dxf"));
    broken.open(QIODevice::WriteOnly | QIODevice::Truncate);
    broken.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnot a number\n");
}

void removeSymbols(const QString& folder)
{
    for (const QString& name : QDir(folder).entryList({"*.xsy"}, QDir::Files))
        QFile::remove(QDir(folder).filePath(name));
}

/// "Convertir tous les fichiers DXF / DWG": read, convert, finish and write each file.
void symbol_batch(benchmark::State& state)
{
    const int count = int(state.range(0));
    QTemporaryDir folder;
    fillFolder(folder.path(), count);
    BatchSettings settings;
    for (auto _ : state) {
        state.PauseTiming();
        removeSymbols(folder.path());
        state.ResumeTiming();
        const BatchResult result = convertFolder(folder.path(), settings, cad::readDrawing);
        if (result.written != count - 1 || result.failed != 1)
            state.SkipWithError("Every drawing but the broken one should give a symbol");
    }
    state.SetComplexityN(count);
}

BENCHMARK(symbol_batch)
    ->Arg(50)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->ArgNames({"files"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

/// The live preview: the drawing walked once, converted again at each change of a setting.
void symbol_import_preview(benchmark::State& state)
{
    cad::Drawing drawing;
    for (int index = 0; index < state.range(0); ++index) {
        const double x = index % 100, y = index / 100;
        drawing.model().push_back({cad::Line{{x, y}, {x + 0.5, y + 0.5}}});
    }
    const WalkedDrawing walked(std::move(drawing));
    for (auto _ : state) {
        TSymbole symbol;
        convertEntities(walked, {}, symbol);
        benchmark::DoNotOptimize(symbol.LCo.data());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(symbol_import_preview)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->ArgNames({"entities"})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
} // namespace quimbel::plenor
