#pragma once

#include "cold_caches.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/reports/report_layout.h"
#include "core/model/schematic/reports/report_sort.h"
#include "core/model/schematic/schematic.h"
#include "shown_document.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace quimbel {

/// Of the tables, 5 mm, above the cells' font.
inline constexpr int rowHeight = 500;

/// As the OK of a generator's dialog: the report made from the schematic and laid on new folios,
/// each time on a fresh copy, the earlier tables of its kind removed. Neither making the copy nor
/// freeing it is timed: at 500 folios freeing it took four times what the generation does. The
/// copy has its folio indexes, as the window's document has, and is not left in the processor's
/// caches either. Each run then opens its own journal report, as the dialog does as its run
/// begins: without it the page would keep every earlier run's lines, and a page let go of before
/// the caches were emptied would leave its blocks for the generation to sort cold.
template <typename Generate>
void generateOntoFolios(benchmark::State& state, const TSchema& source, TNatureObjet nature,
                        Generate&& generate)
{
    ReportLayoutSettings layout;
    layout.OTA.NatureObjet = nature;
    layout.OTA.Ligne.Height = rowHeight;
    layout.OGF.Visible.Nouveau = true;
    std::optional<TSchema> copy;
    for (auto _ : state) {
        state.PauseTiming();
        copy.reset();
        TSchema& schema = copy.emplace(source);
        indexAsShown(schema);
        evictProcessorCaches();
        beginJournalReport({}, "Générer un tableau");
        state.ResumeTiming();
        TTabStringZV report;
        generate(schema, report);
        const std::optional<ReportOnFolios> laid = GenererRapportSurFolios(schema, report, layout);
        if (!laid || laid->folios == 0) {
            state.SkipWithError("The report was not laid on folios");
            return;
        }
        state.counters["rows"] = double(report.Ligne.size());
        state.counters["report_folios"] = double(laid->folios);
    }
}

} // namespace quimbel
