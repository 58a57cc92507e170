#include "cabinet_editor/tools/block/cabinet_block_rules.h"
#include "cabinet_editor/tools/picking/cabinet_picker.h"
#include "core/editor/tools/block/folio_block_site.h"
#include "core/model/cabinet/block/cabinet_block.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/every_kind_cabinet.h"
#include "support/model/sample_symbols.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace quimbel::mokran {
namespace {

using benchmark::State;

constexpr int symbolsPerRow = 40;
constexpr int symbolSpacing = 500;

/// A folio of that many symbols of one designator, K1 and up, in rows.
TArmoire oneDesignatorCabinet(int count)
{
    TArmoire cabinet;
    cabinet.ListFo.push_back(TFolioMK("Folio 1", "01", 0, twoBands));
    for (int index = 0; index < count; ++index) {
        const TPoint at{1000 + symbolSpacing * (index % symbolsPerRow),
                        1000 + symbolSpacing * (index / symbolsPerRow)};
        TSymbole& symbol = cabinet.ListS.push_back(
            sampleDevice("K" + QString::number(index + 1), at, at + TPoint(0, 200)));
        symbol.Divers.Designator = "K";
    }
    return cabinet;
}

class Desk : public MokranTest {
public:
    using MokranTest::open;
    using MokranTest::window;

private:
    void TestBody() override {}
};

/// The whole folio as a block, pasted with automatic names beside its originals, then undone.
void mokran_paste_one_designator(State& state)
{
    Desk desk;
    OptionsCourantes.CopieBloc.Nom_Inc = true;
    OptionsCourantes.CopieBloc.Nom_Unique = true;
    TChild& window = desk.open(oneDesignatorCabinet(int(state.range())));
    TBlockMK block;
    block.Creer(window.document(), {0, 0}, {40000, 40000});
    block.Deplacer({0, 30000});
    FolioBlockSite site(window, cabinetBlockRules());
    for (auto _ : state) {
        int placed = 0;
        site.place(block, "Coller la partie", placed);
        state.PauseTiming();
        window.MenuEditionAnnuler();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range());
}

/// The rails, ducts and labels under a pointer on the first folio of a large cabinet, where
/// nothing lies.
void mokran_pick_rail_duct(State& state)
{
    Desk desk;
    TChild& window = desk.open(largeCabinet(int(state.range())));
    const PointerEvent pointer = PointerEvent::at({5, 5}, window.viewport());
    for (auto _ : state) {
        const CabinetPicker picker(window, pointer);
        benchmark::DoNotOptimize(picker.ChercherRail());
        benchmark::DoNotOptimize(picker.ChercherGoulotte());
        benchmark::DoNotOptimize(picker.ChercherChampRail());
    }
    state.SetComplexityN(state.range());
}

BENCHMARK(mokran_paste_one_designator)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(mokran_pick_rail_duct)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quimbel::mokran
