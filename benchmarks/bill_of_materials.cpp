/*
 * Times the symbol table, the search for shared names and the removal of old table folios, on
 * generated schematics of 50 and 500 folios. The first two read one schematic built before timing
 * starts. The removal changes its document, so each run works on a fresh copy made while the timer
 * is stopped. The table case goes through a shared helper that takes the generator as a callback.
 */
#include "core/model/document/reports/bill_of_materials.h"
#include "core/model/document/reports/duplicate_names.h"
#include "core/model/document/reports/report_layout.h"
#include "core/model/schematic/reports/report_sort.h"
#include "report_on_folios.h"
#include "support/model/large_schematic.h"

#include <benchmark/benchmark.h>

namespace quimbel {
namespace {

BillOfMaterialsSettings countedByValue(int folios)
{
    BillOfMaterialsSettings settings{.filter = {.folios = TSetFolio::all(folios)}};
    settings.filter.sansBroche = false;
    settings.filter.uneBroche = false;
    settings.columns.columns = {{.content = symbol_content::name, .width = 2000},
                                {.content = symbol_content::value, .width = 3000}};
    settings.columns.quantity = ReportColumn{.content = 1, .width = 1500};
    settings.columns.sort = {.criteria = {1, 0, 9, 14}, .count = 4};
    return settings;
}

/// Counting by a key and sorting by four criteria, one grouping pass then the sort, and the
/// table laid on new folios.
void bill_of_materials(benchmark::State& state)
{
    const TSchema schema = largeSchematic(int(state.range(0)));
    // The folio count is read back from the schematic, so the filter covers the folios it really
    // has.
    const BillOfMaterialsSettings settings = countedByValue(schema.folioCount());
    generateOntoFolios(state, schema, TNatureObjet::noZV_Nomenclature,
                       [&](const TSchema& document, TTabStringZV& report) {
                           Nomenclature(document, settings, {}, report);
                       });
    state.counters["symbols"] = double(schema.ListS.size());
}

BENCHMARK(bill_of_materials)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Names held by several symbols, by hashing.
void duplicate_names(benchmark::State& state)
{
    const TSchema schema = largeSchematic(int(state.range(0)));
    // Gathered once before the loop, so that the time is the search's alone. The schematic must
    // outlive this list, which refers to its symbols.
    const ConstSymbols symbols = schema.ListS.pointers();
    for (auto _ : state)
        benchmark::DoNotOptimize(symbolsOfSameName(symbols).size());
    // Complexity is fitted against the number of symbols, which is the search's input, and not
    // against the folio argument.
    state.SetComplexityN(std::int64_t(symbols.size()));
}

BENCHMARK(duplicate_names)
    ->Arg(50)
    ->Arg(500)
    ->ArgName("folios")
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

/// Deleting every other folio, as earlier tables' folios are, in one pass.
void delete_report_folios(benchmark::State& state)
{
    const TSchema original = largeSchematic(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // Removal uses up the planted tables: with one shared document, later runs would find
        // nothing left to delete.
        TSchema schema = original;
        // With 50 folios, tables go on 0, 2, up to 48: 25 folios to delete and 25 to keep.
        for (int folio = 0; folio < schema.folioCount(); folio += 2) {
            TTableau& table =
                schema.ListTab.push_back(TTableau(folio, TNatureObjet::noZV_Nomenclature));
            table.DefinirTableau(1, 1, 1000, 500);
        }
        TTabString report;
        report.NbColonne = 1;
        report.Largeur[1] = 2000;
        ReportLayoutSettings layout{.earlier = EarlierTables::removeWithFolios};
        // The same nature as the tables planted above, so that they count as earlier tables of
        // this report.
        layout.OTA.NatureObjet = TNatureObjet::noZV_Nomenclature;
        layout.OGF.Visible.Nouveau = true;
        state.ResumeTiming();
        benchmark::DoNotOptimize(GenererRapportSurFolios(schema, report, layout));
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(delete_report_folios)
    ->Arg(50)
    ->Arg(500)
    ->ArgName("folios")
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
} // namespace quimbel
