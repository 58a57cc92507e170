#include "cabinet_editor/tools/placing/cabinet_placing.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/render/folio/folio_preview.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/process_memory.h"
#include "support/foundation/test_environment.h"
#include "support/model/cabinet_showcase.h"
#include "support/model/every_kind_cabinet.h"
#include "support/model/sample_symbols.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <malloc.h>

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

/// Of that many folios made from the equipment list of the benchmark schematic, written at first
/// use.
QString equipmentCabinetOf(const State& state)
{
    const QString path = test::scratchPath(QString::number(state.range()) + "-equipment.mkvu");
    if (!QFileInfo::exists(path))
        writeCabinet(equipmentCabinet(int(state.range())), path);
    return path;
}

constexpr int placePitch = 1600;
constexpr int placeRows = 8;

/// The cabinet editor at 1920 × 1080.
class CabinetDesk : public MokranTest {
public:
    using MokranTest::click;
    using MokranTest::moveTo;
    using MokranTest::run;
    using MokranTest::window;

    CabinetDesk() { frame().resize(1920, 1080); }
    explicit CabinetDesk(const QString& path) : CabinetDesk() { load(path); }

    void load(const QString& path)
    {
        frame().files().open(path);
        QApplication::processEvents();
    }

    /// A relay of the library on the pointer, at the folio's scale, with a name of its own.
    void holdSymbol()
    {
        const QString name = "KP" + QString::number(++held_);
        placeFromLibrary(window(), sampleCoil(name), 1, DragOrigin::other);
    }

    /// Another point of the snap grid at each call, right of the rails, clear of the symbols
    /// placed at the earlier ones.
    TPoint nextPoint()
    {
        ++moves_;
        return {26000 + placePitch * (moves_ / placeRows % placeRows),
                3000 + placePitch * (moves_ % placeRows)};
    }

private:
    void TestBody() override {}

    int moves_ = 0;
    int held_ = 0;
};

/// Through the frame: read, checked, and its first folio drawn. The peak is the whole process's,
/// from the end of the cabinet's generation.
void openThroughTheFrame(State& state, const QString& path)
{
    malloc_trim(0);
    test::resetPeakMemory();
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
    state.counters["peak_MiB"] = test::mebibytes("VmHWM");
}

void mokran_open(State& state)
{
    openThroughTheFrame(state, plateCabinetOf(state));
}

void cabinet_open(State& state)
{
    openThroughTheFrame(state, equipmentCabinetOf(state));
}

/// The window's save command, onto the file that it opened, as after a change.
void cabinet_save(State& state)
{
    CabinetDesk desk(equipmentCabinetOf(state));
    for (auto _ : state) {
        state.PauseTiming();
        desk.window().history().setModified(true);
        state.ResumeTiming();
        desk.run(Cmd::Save);
        QApplication::processEvents();
    }
}

/// A folio with its plate, rails, ducts and equipment, whole in the window.
void cabinet_paint(State& state)
{
    CabinetDesk desk(equipmentCabinetOf(state));
    desk.window().Btn_ZoomFolio();
    for (auto _ : state) {
        desk.window().Rafraichir();
        QApplication::processEvents();
    }
}

/// The pointer moved with a symbol on it, over the folio whole in the window.
void cabinet_pointer_move(State& state)
{
    CabinetDesk desk(equipmentCabinetOf(state));
    desk.window().Btn_ZoomFolio();
    desk.holdSymbol();
    for (auto _ : state)
        desk.moveTo(desk.nextPoint());
}

/// A symbol of the library put down, its undo step and the checks included. The first placing
/// after opening is left out, as Zarvel's case does: it gives undo its first copy of every object
/// read from the file, once.
void cabinet_place(State& state)
{
    CabinetDesk desk(equipmentCabinetOf(state));
    desk.window().Btn_ZoomFolio();
    desk.holdSymbol();
    desk.click(desk.nextPoint());
    QApplication::processEvents();
    const int before = desk.window().document().ListS.size();
    for (auto _ : state) {
        state.PauseTiming();
        desk.holdSymbol();
        const TPoint point = desk.nextPoint();
        desk.moveTo(point);
        state.ResumeTiming();
        desk.click(point);
        QApplication::processEvents();
    }
    const int placed = desk.window().document().ListS.size() - before;
    if (placed != state.iterations())
        state.SkipWithError("A click did not place its symbol");
    state.counters["placed"] = placed;
}

/// The folio with its 40 symbols and its plate of 12,800 holes, whole in the window.
void mokran_paint_folio(State& state)
{
    CabinetDesk desk(plateCabinetOf(state));
    desk.window().Btn_ZoomFolio();
    for (auto _ : state) {
        desk.window().Rafraichir();
        QApplication::processEvents();
    }
}

void mokran_change_folio(State& state)
{
    CabinetDesk desk(plateCabinetOf(state));
    for (auto _ : state) {
        desk.window().ChangerFolioSuivant();
        QApplication::processEvents();
    }
}

/// The preview of each folio through the shared folio preview, as the folio tool window and
/// dialogs draw them.
void mokran_previews(State& state)
{
    CabinetDesk desk(plateCabinetOf(state));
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
BENCHMARK(cabinet_open)->Apply(onBothSizes)->Iterations(3);
BENCHMARK(cabinet_save)->Apply(onBothSizes);
BENCHMARK(cabinet_paint)->Apply(onBothSizes);
BENCHMARK(cabinet_pointer_move)->Apply(onBothSizes);
BENCHMARK(cabinet_place)->Apply(onBothSizes)->Iterations(16);
BENCHMARK(mokran_paint_folio)->Apply(onBothSizes);
BENCHMARK(mokran_change_folio)->Apply(onBothSizes);
BENCHMARK(mokran_previews)->Apply(onBothSizes)->Iterations(2);

} // namespace
} // namespace quimbel::mokran
