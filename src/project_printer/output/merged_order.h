#pragma once

#include "core/output/print/print_job.h"
#include "project_printer/window/project_state.h"

#include <QStringList>

namespace quimbel::tessup {

/// The folios of the merged order that the open documents hold, in its order.
struct MergedOrder {
    Sheets sheets;
    QStringList texts; ///< Of each entry, as the merged list shows it.
    std::vector<TNatureFolio> natures;
};

MergedOrder mergedOrder(const ProjectState& state);

/// Every folio is a job of its own, titled with the project, its place and its entry, unless the
/// copies are collated: then each copy is one job, titled with the project.
std::vector<PrintJob> mergedPrintJobs(const MergedOrder& order, const QString& projectFile,
                                      int copies, bool collated);

} // namespace quimbel::tessup
