#include "core/model/symbol/symbol_file.h"
#include "support/foundation/test_environment.h"
#include "support/symbol_editor/plenor_test.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace quimbel::plenor {
namespace {

using benchmark::State;

constexpr int outlineCount = 2000;
constexpr int rowLength = 50;
constexpr int outlinePitch = 200;

/// A drawing of 2,000 outlines in rows, as an imported plan gives them, around two pins.
QString largeSymbolFile()
{
    const QString path = test::scratchPath("plan-2000.xsy");
    if (QFileInfo::exists(path))
        return path;
    TSymbole symbol = PlenorTest::sampleSymbol();
    for (int index = 0; index < outlineCount; ++index) {
        const TPoint from{outlinePitch * (index % rowLength), outlinePitch * (index / rowLength)};
        const TPoint to = from + TPoint{outlinePitch - 20, (index % 3) * 40};
        symbol.LCo.emplace_back(from, to);
    }
    writeSymbolFile(symbol, path);
    return path;
}

/// Plenor's frame at 1920 × 1080.
class SymbolDesk : public PlenorTest {
public:
    using PlenorTest::frame;
    using PlenorTest::moveTo;
    using PlenorTest::type;
    using PlenorTest::window;

    SymbolDesk() { frame().resize(1920, 1080); }

    void load(const QString& path)
    {
        frame().files().open(path);
        QApplication::processEvents();
    }

    /// Another point of the grid at each call.
    TPoint nextPoint() { return {2000 + 400 * (++moves_ % 20), 12000}; }

private:
    void TestBody() override {}

    int moves_ = 0;
};

/// Read through the frame, checked and drawn in a new window.
void symbol_open(State& state)
{
    const QString path = largeSymbolFile();
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<SymbolDesk> desk(std::in_place);
        state.ResumeTiming();
        desk->load(path);
        state.PauseTiming();
        desk.reset();
        state.ResumeTiming();
    }
}

void symbol_paint(State& state)
{
    SymbolDesk desk;
    desk.load(largeSymbolFile());
    for (auto _ : state) {
        desk.window().Rafraichir();
        QApplication::processEvents();
    }
    state.counters["outlines"] = double(desk.window().symbol().LCo.size());
}

/// Key S puts the symbol's origin under the pointer: one undo step, and the window redrawn.
void symbol_edit(State& state)
{
    SymbolDesk desk;
    desk.load(largeSymbolFile());
    for (auto _ : state) {
        state.PauseTiming();
        desk.moveTo(desk.nextPoint());
        state.ResumeTiming();
        desk.type("S");
    }
    if (desk.window().history().undoCount() == 0)
        state.SkipWithError("The origin did not move");
}

BENCHMARK(symbol_open)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(symbol_paint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(symbol_edit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace
} // namespace quimbel::plenor
