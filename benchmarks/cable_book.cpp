/*
 * Times the cable book on generated schematics to which six cable definitions per folio are added.
 * One case merges cores, counts by product and lays the book on folios through a shared helper.
 * The other turns merging and counting off and stops once the report is filled, so its time leaves
 * out the layout. Both start from the same settings and build their schematic before the timed
 * loop.
 */
#include "core/model/cable/reports/cable_book.h"
#include "core/model/schematic/reports/report_sort.h"
#include "core/model/schematic/schematic.h"
#include "report_on_folios.h"
#include "support/model/large_schematic.h"

#include <benchmark/benchmark.h>

namespace quimbel {
namespace {

constexpr int cablesPerFolio = 6;
constexpr int productCodes = 40;

/// The benchmark schematic with each cable drawn twice, on two folios, naming one of 40 products.
TSchema cableSchematic(int folios)
{
    TSchema schema = largeSchematic(folios);
    const int cables = folios * cablesPerFolio;
    for (int index = 0; index < cables; ++index) {
        // Two consecutive indexes share a designator: 0 and 1 give W1, 2 and 3 give W2. So 50
        // folios hold 300 definitions under 150 designators.
        const int designator = index / 2 + 1;
        // The second drawing goes one folio after the first, wrapping at the end: of 50 folios,
        // indexes 98 and 99 land on folios 49 and 0.
        TDefCable cable((index / 2 + index % 2) % folios);
        cable.A1 = {2000 + (index % cablesPerFolio) * 1000, 4000};
        cable.A2 = {cable.A1.X, 6000};
        cable.Repere.Text = QString("W%1").arg(designator);
        // The two drawings carry different cores, which gives the merge something to join under
        // one designator.
        cable.Brin.Notation = index % 2 ? "3-4" : "1-2";
        cable.Champ[1].Text = QString("Câble %1").arg(designator % productCodes);
        // Taken from the designator, so both drawings name the same product. Codes run from 0 to
        // 39, and W40 wraps to H07-0.
        cable.LPd = {{"CABLE", QString("H07-%1").arg(designator % productCodes)}};
        schema.ListDCa.push_back(std::move(cable));
    }
    return schema;
}

CableBookSettings mergedAndCounted(int folios)
{
    CableBookSettings settings{.filter = {.folios = TSetFolio::all(folios)},
                               .mergeCores = true,
                               .duplicates = {.warn = true}};
    settings.columns.columns = {{.content = cable_content::designator, .width = 2000},
                                {.content = cable_content::notation, .width = 4000}};
    settings.columns.quantity =
        ReportColumn{.content = cableProductQuantityPosition, .width = 1500};
    settings.columns.sort = {.criteria = {0, 1, 0, 0}, .count = 2};
    return settings;
}

/// Duplicate designators journalled, cores merged from one grouping by designator, counted by
/// product in one pass, then sorted, and the book laid on new folios.
void cable_book(benchmark::State& state)
{
    const TSchema schema = cableSchematic(int(state.range(0)));
    const CableBookSettings settings = mergedAndCounted(schema.folioCount());
    generateOntoFolios(state, schema, TNatureObjet::noZV_CarnetCableDef,
                       [&](const TSchema& document, TTabStringZV& report) {
                           CarnetCablesDefinition(document, settings, {}, nullptr, report);
                       });
    state.counters["cables"] = double(schema.ListDCa.size());
}

BENCHMARK(cable_book)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

/// One row per definition, the designators looked for by hashing.
void cable_book_every_definition(benchmark::State& state)
{
    const TSchema schema = cableSchematic(int(state.range(0)));
    CableBookSettings settings = mergedAndCounted(schema.folioCount());
    // Merging would join the two drawings of a cable, and the quantity column would count rows
    // together by product. Both must be off to keep the definitions apart.
    settings.mergeCores = false;
    settings.columns.quantity.reset();
    for (auto _ : state) {
        // A new report for each run, so that rows do not pile up from one iteration to the next.
        TTabStringZV report;
        CarnetCablesDefinition(schema, settings, {}, nullptr, report);
        benchmark::DoNotOptimize(report.Ligne.size());
    }
    // The fit uses definitions, 300 and 3000 for the two sizes, although the argument is in
    // folios.
    state.SetComplexityN(std::int64_t(schema.ListDCa.size()));
}

BENCHMARK(cable_book_every_definition)
    ->Arg(50)
    ->Arg(500)
    ->ArgName("folios")
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
} // namespace quimbel
