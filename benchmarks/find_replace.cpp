#include "support/widgets/modals.h"
#include "support/widgets/ui.h"
#include "zarvel_desk.h"

#include <benchmark/benchmark.h>

namespace quimbel::zarvel {
namespace {

/// The dialog from its command to its undo step: every "KA" of every folio replaced by "KB", the
/// relays' names and what shows them. Each replacement is undone between runs, unmeasured.
void find_replace(benchmark::State& state)
{
    Desk desk(state);
    for (auto _ : state) {
        test::expectDialog("Dlg153", [](test::Ui& ui) {
            ui.click("RB510").type("Edit1", "KA").type("Edit2", "KB");
            for (const char* option : {"CB10", "CB11", "CB12"})
                ui.check(option, false);
            ui.check("CB13", true);
            ui.press("Edit2", Qt::Key_Return);
        });
        desk.run(Cmd::FindReplace);
        state.PauseTiming();
        if (desk.window().history().undoCount() == 0) {
            state.SkipWithError("Nothing was replaced");
            return;
        }
        desk.run(Cmd::Undo);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(find_replace)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace quimbel::zarvel
