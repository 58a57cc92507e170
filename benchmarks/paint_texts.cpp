#include "core/model/schematic/file/schematic_file.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"
#include "zarvel_desk.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace quimbel::zarvel {
namespace {

constexpr int textColumns = 100;
constexpr TPoint firstText{1000, 1000};
constexpr TPoint textPitch{275, 95};

/// One folio of that many free texts, no two alike, written at first use.
QString textFolioFile(const benchmark::State& state)
{
    const int count = int(state.range());
    const QString path = test::scratchPath(QString("texts-%1.kvs").arg(count));
    if (QFileInfo::exists(path))
        return path;
    Sketch sketch;
    for (int index = 0; index < count; ++index) {
        const TPoint at{firstText.X + index % textColumns * textPitch.X,
                        firstText.Y + index / textColumns * textPitch.Y};
        sketch.text(QString("T%1").arg(index), at);
    }
    writeSchematic(sketch.schema(), path);
    return path;
}

/// The whole folio repainted in the window: every text is shown at each paint.
void paint_texts(benchmark::State& state)
{
    Desk desk;
    desk.load(textFolioFile(state));
    desk.window().Btn_ZoomFolio();
    QApplication::processEvents();
    for (auto _ : state) {
        desk.window().Rafraichir();
        QApplication::processEvents();
    }
    state.counters["texts"] = double(state.range());
}

BENCHMARK(paint_texts)
    ->Arg(2000)
    ->Arg(20000)
    ->ArgName("texts")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace quimbel::zarvel
