#include "core/foundation/error.h"
#include "core/model/object/folio_set.h"
#include "core/output/cad/cad_export_job.h"
#include "support/foundation/process_memory.h"
#include "support/foundation/test_environment.h"
#include "support/model/large_schematic.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace quimbel {
namespace {

/// Every folio to DXF, in one file or in a file each.
void export_dxf(benchmark::State& state)
{
    const TSchema schema = largeSchematic(int(state.range(0)));
    CadExportJob job{.document = &schema};
    job.option.DossierCible = test::scratchPath("dxf/");
    QDir().mkpath(job.option.DossierCible);
    job.option.FormatDXF.Inclure = true;
    job.option.LayerGestion =
        state.range(1) != 0 ? TLayerGestion::MultiFolio : TLayerGestion::FolioNumber;
    const double before = test::mebibytes("VmRSS");
    test::resetPeakMemory();
    for (auto _ : state)
        exportCadFolios(job, TSetFolio::all(schema.folioCount()));
    state.counters["peak_extra_MiB"] = test::mebibytes("VmHWM") - before;
}

BENCHMARK(export_dxf)
    ->ArgsProduct({{50, 500}, {0, 1}})
    ->ArgNames({"folios", "one_file"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// Every folio to DXF, a file each, with every kind of object a block of its own and the wires
/// drawn in the better quality: each block is named for the object's place in its list.
void export_dxf_grouped(benchmark::State& state)
{
    const TSchema schema = largeSchematic(int(state.range(0)));
    CadExportJob job{.document = &schema};
    job.option.DossierCible = test::scratchPath("dxf_grouped/");
    QDir().mkpath(job.option.DossierCible);
    job.option.FormatDXF.Inclure = true;
    job.option.LayerGestion = TLayerGestion::FolioNumber;
    job.option.Qualite = TQualite::qAmeliore;
    job.option.Grouper = {.Symbole = true,
                          .RenvoiF = true,
                          .EntreCable = true,
                          .DessinDst = true,
                          .DessinDat = true,
                          .DessinDcb = true,
                          .Tableau = true,
                          .Bornier = true};
    for (auto _ : state)
        exportCadFolios(job, TSetFolio::all(schema.folioCount()));
}

BENCHMARK(export_dxf_grouped)
    ->Arg(50)
    ->Arg(500)
    ->ArgName("folios")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// Every folio into one file of another format, beside no DXF file: 0 DWG, 1 PLT, 2 PDF, 3 CGM,
/// 4 SVG.
void export_cad_one_file(benchmark::State& state)
{
    const TSchema schema = largeSchematic(int(state.range(0)));
    CadExportJob job{.document = &schema};
    job.option.DossierCible = test::scratchPath("one_file/");
    QDir().mkpath(job.option.DossierCible);
    job.option.LayerGestion = TLayerGestion::MultiFolio;
    job.option.FormatDXF.Inclure = false;
    bool* const formats[] = {&job.option.FormatAutre.DWG, &job.option.FormatAutre.PLT,
                             &job.option.FormatAutre.PDF, &job.option.FormatAutre.CGM,
                             &job.option.FormatAutre.SVG};
    *formats[state.range(1)] = true;
    const double before = test::mebibytes("VmRSS");
    test::resetPeakMemory();
    for (auto _ : state) {
        // A DWG needs its converter: without it the run is told, and the report stays whole.
        try {
            exportCadFolios(job, TSetFolio::all(schema.folioCount()));
        } catch (const Error& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    state.counters["peak_extra_MiB"] = test::mebibytes("VmHWM") - before;
}

BENCHMARK(export_cad_one_file)
    ->ArgsProduct({{50, 500}, {0, 1, 2, 3, 4}})
    ->ArgNames({"folios", "format"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
} // namespace quimbel
