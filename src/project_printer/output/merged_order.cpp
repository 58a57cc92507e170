/*
 * Resolves the project's merged list into sheets of the open documents and cuts these into print
 * jobs. Both outputs, print and CAD, can work from the same MergedOrder, whose three lists run in
 * parallel.
 */
#include "project_printer/output/merged_order.h"

#include "core/foundation/files/file_names.h"

namespace quimbel::tessup {

MergedOrder mergedOrder(const ProjectState& state)
{
    MergedOrder order;
    for (const auto& entry : state.Fusion.LFusion) {
        const FolioDocument* document = state.document(entry->Folio.Nature);
        // An unusable entry is left out of all three lists together, so one index still fits
        // sheets, texts and natures.
        if (!document || !document->FolioValide(entry->Index))
            continue;
        order.sheets.push_back({document, entry->Index});
        order.texts << entry->TexteInfo(1);
        order.natures.push_back(entry->Folio.Nature);
    }
    return order;
}

std::vector<PrintJob> mergedPrintJobs(const MergedOrder& order, const QString& projectFile,
                                      int copies, bool collated)
{
    const QString project = NomFichierSansExtension(projectFile);
    std::vector<PrintJob> jobs;
    // Three sheets in two copies give two jobs of three sheets when collated, otherwise six
    // single-sheet jobs in the order 1, 2, 3, 1, 2, 3.
    for (int copy = 0; copy < copies && !order.sheets.empty(); ++copy) {
        if (collated) {
            jobs.push_back({project, order.sheets});
            continue;
        }
        for (std::size_t place = 0; place < order.sheets.size(); ++place) {
            const QString title = project + " | Page " + QString::number(place + 1) + " | " +
                                  order.texts.at(qsizetype(place));
            jobs.push_back({title, {order.sheets[place]}});
        }
    }
    return jobs;
}

} // namespace quimbel::tessup
