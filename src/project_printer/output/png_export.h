#pragma once

#include "core/output/pictures/png_job.h"
#include "project_printer/options/tessup_options.h"
#include "project_printer/output/merged_order.h"

namespace quimbel::tessup {

struct PngExport {
    QString folder; ///< As typed; it must exist.
    PictureSize size;
    QString sideCaption; ///< Of the chosen side, for the journal.
    QString projectFile;
};

/// The file of one folio: the project, the document's word, the folio's number and its name.
QString pngFileName(const QString& projectFile, TNatureFolio nature, const TFolio& folio,
                    int index);

/// Writes a picture of each folio of the order, in its order, with its frame and title block,
/// and reports each file or failure in the journal. Gives how many could not be written.
int writeMergedPngFiles(const MergedOrder& order, const PngExport& run, const TOption& options);

} // namespace quimbel::tessup
