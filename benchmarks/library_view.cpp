/*
 * Times the display of a large symbol folder in the viewer, from its selection to the painted
 * grid. The library and the settings leading to it are put in place before the window is built.
 * Each run moves from a folder of one symbol to the folder of 2,000, and only the second move is
 * timed.
 */
#include "core/editor/library/library_browser.h"
#include "core/editor/library/symbol_gallery.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"
#include "support/widgets/ui.h"
#include "symbol_viewer/window/viewer_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace quimbel::ombrix {
namespace {

constexpr int symbolCount = 2000;
const QString largeFamily = "Grand";
const QString smallFamily = "Petit";

/// A library whose family "Grand" holds 2,000 symbols and "Petit" one, written at first use,
/// which the settings then lead to.
void largeLibrary()
{
    const QString library = test::scratchPath("bibliotheque/");
    // The settings are written on every call, even when the library is already on disk, since the
    // early return below skips only the creation of the symbols.
    OptionDossier.ZV_Librairie = test::scratchPath() + '/';
    OptionDossier.ZV_RepSym1 = library;
    OptionDossier.ZV_RepSym2 = OptionDossier.ZV_RepSym3 = OptionDossier.ZV_RepSym4 = QString();
    EcrireOptionDossier();
    if (QFileInfo::exists(library + smallFamily))
        return;
    QDir().mkpath(library + largeFamily);
    QDir().mkpath(library + smallFamily);
    for (int index = 0; index < symbolCount; ++index) {
        // The number is padded to four digits, as in "relais 0007", so that names sort in numeric
        // order. Odd numbers are coils and even ones contacts, 1,000 of each.
        const QString name = QString("relais %1").arg(index, 4, 10, QChar('0'));
        const TSymbole symbol = index % 2 ? sampleCoil("KA") : sampleContact("KA");
        writeSymbolFile(symbol, library + largeFamily + '/' + name + ".xsy");
    }
    writeSymbolFile(sampleCoil("K"), library + smallFamily + "/bobine.xsy");
}

/// Ombrix from the choice of the folder to its grid painted, with the names and sizes shown.
void library_view(benchmark::State& state)
{
    largeLibrary();
    TChild window;
    test::Ui ui(window);
    window.resize(1920, 1080);
    window.show();
    ui.check("CBNom").check("CBTaille");
    auto& gallery = ui.get<SymbolGallery>("SBPTous");
    for (auto _ : state) {
        state.PauseTiming();
        // Going back to the small folder first makes the timed selection a real change of folder;
        // its pending events are handled before the timer resumes.
        window.browser().select(1, smallFamily, {});
        QApplication::processEvents();
        state.ResumeTiming();
        window.browser().select(1, largeFamily, {});
        QApplication::processEvents();
        // A repaint is immediate, unlike an update, so the painting falls inside the measured
        // time.
        gallery.repaint();
    }
    if (gallery.paths().size() != symbolCount)
        state.SkipWithError("The grid does not show the whole folder");
    state.counters["symbols"] = double(gallery.paths().size());
}

BENCHMARK(library_view)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace quimbel::ombrix
