/*
 * Times the output of a merged project, schematic and cabinet folios in turn, as PDF, PNG, printed
 * and DXF files. The PDF, PNG and print benchmarks build a MixedOrder, which owns both documents
 * and the list of sheets pointing into them; the DXF one fills a project state and an order of its
 * own. Documents, order and settings are made before the timed loop, so that only the export
 * counts. Each benchmark hands its export to one shared function that runs the loop and also
 * reports how far memory rose.
 */
#include "core/editor/dialogs/output/print/send_to_printer.h"
#include "core/model/cabinet/cabinet.h"
#include "core/output/pdf/pdf_job.h"
#include "core/widgets/printer/printer.h"
#include "project_printer/output/cad_export.h"
#include "project_printer/output/merged_order.h"
#include "project_printer/output/png_export.h"
#include "project_printer/output/project_cad_options.h"
#include "project_printer/output/sheet_style.h"
#include "support/foundation/process_memory.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"
#include "support/model/large_schematic.h"

#include <QDir>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace quimbel::tessup {
namespace {

constexpr int pictureSide = 400;

/// The folios of a schematic and of a cabinet, one of each in turn.
struct MixedOrder {
    // The sheets of the order hold the addresses of these two documents, so they must stay where
    // they are for as long as the order is used.
    TSchema schema;
    TArmoire cabinet;
    MergedOrder order;
    TOption options;
    PrintedWireTables wires;
    // Declared last because members are initialised in order of declaration, and its initialiser
    // reads options and wires.
    PrintStyle style;

    MixedOrder(TSchema schematic, TArmoire cabinetFolios)
        : schema(std::move(schematic)), cabinet(std::move(cabinetFolios)),
          style(sheetPrintStyle({}, {.options = options, .wires = wires}))
    {
        // The shorter document sets the number of pairs: 3 schematic folios and 5 cabinet folios
        // give 3 pairs, so 6 sheets.
        const int pairs = std::min(schema.folioCount(), cabinet.folioCount());
        for (int folio = 0; folio < pairs; ++folio) {
            for (const TNatureFolio nature : {TNatureFolio::nfSchema, TNatureFolio::nfArmoire}) {
                const bool onSchematic = nature == TNatureFolio::nfSchema;
                // The cast gives both branches one type, since pointers to two different classes
                // have no common type by themselves.
                order.sheets.push_back(
                    {onSchematic ? static_cast<const FolioDocument*>(&schema) : &cabinet, folio});
                // Sheets, texts and natures each gain one entry per pass, so that one index
                // describes the same sheet in all three.
                order.texts << TexteNatureFolio(nature) + ": " + QString::number(folio);
                order.natures.push_back(nature);
            }
        }
    }

    /// Half the folios from a large schematic, half blank cabinet folios.
    explicit MixedOrder(int folios)
        : MixedOrder(largeSchematic(folios / 2), blankCabinet(folios / 2))
    {
    }

    // Static, since the delegating constructor calls it before any member exists.
    static TArmoire blankCabinet(int folios)
    {
        TArmoire blank;
        for (int folio = 0; folio < folios; ++folio)
            blank.ListFo.push_back(TFolioMK());
        return blank;
    }
};

// The counter is the highest resident memory of the whole loop less what was resident before it:
// 300 MiB before and a peak of 420 give 120. The documents, already built, are thus left out.
void measure(benchmark::State& state, const std::function<void()>& run)
{
    const double before = test::mebibytes("VmRSS");
    // Without this the peak could still be that of the setup or of an earlier benchmark.
    test::resetPeakMemory();
    for (auto _ : state)
        run();
    state.counters["peak_extra_MiB"] = test::mebibytes("VmHWM") - before;
}

void tessup_pdf(benchmark::State& state)
{
    const MixedOrder mixed(int(state.range(0)));
    const QString path = test::scratchPath("merged.pdf");
    measure(state, [&] { writePdf({.sheets = mixed.order.sheets, .style = mixed.style}, path); });
}

/// As many folios of the benchmark schematic as of the cabinet made from its equipment, to one
/// PDF file.
void merged_pdf(benchmark::State& state)
{
    // Here the argument counts the folios asked of each document, not of both: 50 gives up to 100
    // sheets, where tessup_pdf gives 50.
    const int folios = int(state.range(0));
    const MixedOrder mixed(largeSchematic(folios), equipmentCabinet(folios));
    const QString path = test::scratchPath("merged.pdf");
    measure(state, [&] { writePdf({.sheets = mixed.order.sheets, .style = mixed.style}, path); });
    state.counters["folios"] = double(mixed.order.sheets.size());
}

void tessup_png(benchmark::State& state)
{
    const MixedOrder mixed(int(state.range(0)));
    const QString folder = test::scratchPath("png/");
    QDir().mkpath(folder);
    const PngExport run{.folder = folder,
                        .size = {.pixels = pictureSide},
                        .sideCaption = "Taille maximale",
                        .projectFile = "Projet.zvp"};
    measure(state, [&] { writeMergedPngFiles(mixed.order, run, mixed.options); });
}

/// With no print server, the program's printer is the built-in one, which writes a file.
void tessup_print(benchmark::State& state)
{
    const MixedOrder mixed(int(state.range(0)));
    activePrinter().setOutputFileName(test::scratchPath("printed.pdf"));
    // Made once, outside the timed loop, so that only the sending is measured.
    const auto jobs = mergedPrintJobs(mixed.order, "Projet.zvp", 1, true);
    measure(state, [&] { sendToPrinter(jobs, mixed.style); });
}

/// Each folio of the mixed order to its own DXF file, the schematic's first: each folio's
/// export walks only its own objects, so the time grows as the folios do.
void tessup_dxf(benchmark::State& state)
{
    const int folios = int(state.range(0));
    ProjectState project;
    project.Sch = std::make_unique<TSchema>(largeSchematic(folios / 2));
    project.Arm = std::make_unique<TArmoire>();
    MergedOrder order;
    for (int folio = 0; folio < folios / 2; ++folio) {
        // The cabinet grows in step with the order, so the folio index given to its sheet below
        // already exists.
        project.Arm->ListFo.push_back(TFolioMK());
        for (const TNatureFolio nature : {TNatureFolio::nfSchema, TNatureFolio::nfArmoire}) {
            order.sheets.push_back({project.document(nature), folio});
            order.texts << TexteNatureFolio(nature) + ": " + QString::number(folio);
            order.natures.push_back(nature);
        }
    }
    TCADOption option;
    // The defaults are filled in first, so that the two changes after them stand.
    OptionCADDefautZVP(option);
    option.OuvrirFichierApres = false;
    keepOnlyFormat(option, CadRunFormat::Dxf);
    const QString folder = test::scratchPath("tessup_dxf/");
    QDir().mkpath(folder);
    const TOption options;
    const PrintedWireTables wires;
    const PrintStyle style = sheetPrintStyle({}, {.options = options, .wires = wires});
    const CadRun run{.folder = folder,
                     .formatLabel = "DXF",
                     .projectFile = "Projet.zvp",
                     .windowCaption = "Tessup",
                     .painting = [&](TNatureFolio) { return style.painting; }};
    measure(state, [&] { runCadExport(order, project, option, run); });
}

BENCHMARK(tessup_dxf)->Arg(50)->Arg(500)->ArgName("folios")->Unit(benchmark::kMillisecond);
// Timed by the wall clock, while the others go by the main thread's processor time, which leaves
// out work done on other threads.
BENCHMARK(merged_pdf)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(tessup_pdf)->Arg(50)->Arg(500)->ArgName("folios")->Unit(benchmark::kMillisecond);
BENCHMARK(tessup_png)->Arg(50)->Arg(500)->ArgName("folios")->Unit(benchmark::kMillisecond);
BENCHMARK(tessup_print)->Arg(50)->Arg(500)->ArgName("folios")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quimbel::tessup
