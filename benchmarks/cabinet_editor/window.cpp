#include "core/model/cabinet/file/cabinet_file.h"
#include "core/render/folio/folio_preview.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/test_environment.h"
#include "support/model/cabinet_showcase.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace quimbel::mokran {
namespace {

using benchmark::State;

/// Of that many folios, each with 40 symbols and a perforated plate of 1 by 2 m, written at first
/// use.
QString plateCabinetOf(const State& state)
{
    const QString path = test::scratchPath(QString::number(state.range()) + "-plates.mkvu");
    if (!QFileInfo::exists(path))
        writeCabinet(perforatedCabinet(int(state.range())), path);
    return path;
}

/// The cabinet editor at 1920 × 1080.
class CabinetDesk : public MokranTest {
public:
    using MokranTest::window;

    CabinetDesk() { frame().resize(1920, 1080); }
    explicit CabinetDesk(const State& state) : CabinetDesk() { load(plateCabinetOf(state)); }

    void load(const QString& path)
    {
        frame().files().open(path);
        QApplication::processEvents();
    }

private:
    void TestBody() override {}
};

void mokran_open(State& state)
{
    const QString path = plateCabinetOf(state);
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<CabinetDesk> desk(std::in_place);
        state.ResumeTiming();
        desk->load(path);
        state.PauseTiming();
        desk.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}

/// The folio with its 40 symbols and its plate of 12,800 holes, whole in the window.
void mokran_paint_folio(State& state)
{
    CabinetDesk desk(state);
    desk.window().Btn_ZoomFolio();
    for (auto _ : state) {
        desk.window().Rafraichir();
        QApplication::processEvents();
    }
}

void mokran_change_folio(State& state)
{
    CabinetDesk desk(state);
    for (auto _ : state) {
        desk.window().ChangerFolioSuivant();
        QApplication::processEvents();
    }
}

/// The preview of each folio through the shared folio preview, as the folio tool window and
/// dialogs draw them.
void mokran_previews(State& state)
{
    CabinetDesk desk(state);
    const TArmoire& cabinet = desk.window().document();
    QImage box(200, 200, QImage::Format_RGB32);
    for (auto _ : state) {
        for (int folio = 0; folio < cabinet.folioCount(); ++folio) {
            QPainter painter(&box);
            paintFolioPreview(painter, box.rect(), cabinet, folio, desk.window().previewOptions());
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

BENCHMARK(mokran_open)->Apply(onBothSizes)->Iterations(3);
BENCHMARK(mokran_paint_folio)->Apply(onBothSizes);
BENCHMARK(mokran_change_folio)->Apply(onBothSizes);
BENCHMARK(mokran_previews)->Apply(onBothSizes)->Iterations(2);

} // namespace
} // namespace quimbel::mokran
