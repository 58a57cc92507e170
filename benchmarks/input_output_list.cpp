/*
 * Times the listing of controller outputs and their laying out on new folios. The schematic and
 * the settings are prepared once, and the shared report helper is handed a callback that fills the
 * report from the document it passes in.
 */
#include "core/model/document/reports/input_output_list.h"
#include "report_on_folios.h"
#include "support/model/large_schematic.h"

#include <benchmark/benchmark.h>

namespace quimbel {
namespace {

/// The benchmark schematic whose coils, ten a folio, are outputs of the controller.
TSchema schematicWithOutputs(int folios)
{
    TSchema schema = largeSchematic(folios);
    // Only symbols that are masters of a cross reference and whose name starts with K are marked;
    // the others stay as generated and are not turned into outputs.
    for (TSymbole& symbol : schema.ListS) {
        if (symbol.Nom().startsWith('K') && symbol.RefCroise.Nature == TNatRefCroise::nMaitre)
            symbol.Divers.Special = TSpecialQH::sEntreeSortie;
    }
    return schema;
}

InputOutputSettings namedAndSorted(int folios)
{
    InputOutputSettings settings{.filter = {.folios = TSetFolio::all(folios)}};
    settings.columns.columns = {{.content = symbol_content::name, .width = 2000},
                                {.content = symbol_content::value, .width = 3000}};
    // One criterion is in use, the first, and it designates the name column; the other three
    // entries are filler.
    settings.columns.sort = {.criteria = {1, 0, 0, 0}, .count = 1};
    return settings;
}

/// Every output listed, sorted by name and laid on new folios.
void io_list(benchmark::State& state)
{
    const TSchema schema = schematicWithOutputs(int(state.range(0)));
    const InputOutputSettings settings = namedAndSorted(schema.folioCount());
    generateOntoFolios(state, schema, TNatureObjet::noZV_EntreeSortie,
                       [&](const TSchema& document, TTabStringZV& report) {
                           ListeEntreeSortie(document, settings, {}, report);
                       });
    // Counted on the source schematic with the same filter as the report, after the measurement,
    // so that the count adds nothing to the time.
    state.counters["outputs"] = double(FiltrerEntreeSortie(schema, settings.filter).size());
}

BENCHMARK(io_list)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace quimbel
