#include "core/model/cabinet/cabinet.h"
#include "core/model/schematic/schematic.h"
#include "project_printer/project/document_reread.h"
#include "project_printer/project/folio_operations.h"
#include "project_printer/project/merge_moves.h"
#include "support/model/sketch.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace quimbel::tessup {
namespace {

using benchmark::State;

/// A schematic and a cabinet of that many folios each, all in the merged order but the last
/// folio of each, whose numbering fields are in the title block.
struct MergedProject {
    TSchema schema;
    TArmoire cabinet;
    TFusion project;

    explicit MergedProject(int folios) : schema(Sketch(folios).schema())
    {
        for (int folio = 0; folio < folios; ++folio)
            cabinet.ListFo.push_back(TFolioMK());
        for (int code = 0; code < 6; ++code) {
            TTexte field(0, {1000 * code, 20000}, "?", "", 0, {});
            field.IndexChamp = code;
            for (int folio = 0; folio < folios; ++folio)
                schema.folio(folio).LCartoucheTex.push_back(field);
        }
        project.LFusionSch.InitDepuisDocument(schema, TNatureFolio::nfSchema);
        project.LFusionArm.InitDepuisDocument(cabinet, TNatureFolio::nfArmoire);
        std::vector<int> lines(std::size_t(folios - 1));
        std::iota(lines.begin(), lines.end(), 0);
        moveToMerged(project, TNatureFolio::nfSchema, lines);
        moveToMerged(project, TNatureFolio::nfArmoire, lines);
    }
};

/// Each folio is looked up by nature and index in both lists.
void tessup_reread(State& state)
{
    MergedProject merged(int(state.range()));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            reconcileDocument(merged.project, merged.schema, TNatureFolio::nfSchema));
    state.SetComplexityN(state.range());
}

void tessup_build_side_list(State& state)
{
    MergedProject merged(int(state.range()));
    for (auto _ : state)
        merged.project.LFusionSch.InitDepuisDocument(merged.schema, TNatureFolio::nfSchema);
    state.SetComplexityN(state.range());
}

/// "Actualiser" with both boxes: every folio's texts through the per-folio index.
void tessup_renumber(State& state)
{
    MergedProject merged(int(state.range()));
    const OpenDocuments documents{&merged.schema, &merged.cabinet};
    for (auto _ : state)
        numberInMergedOrder(merged.project, documents, {.numero = true, .nombre = true});
    state.SetComplexityN(state.range());
}

BENCHMARK(tessup_reread)->RangeMultiplier(2)->Range(250, 2000)->Complexity();
BENCHMARK(tessup_build_side_list)->RangeMultiplier(2)->Range(250, 2000)->Complexity();
BENCHMARK(tessup_renumber)->RangeMultiplier(2)->Range(250, 2000)->Complexity();

} // namespace
} // namespace quimbel::tessup
