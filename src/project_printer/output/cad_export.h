#pragma once

#include "core/output/cad/cad_options.h"
#include "core/render/paint_options.h"
#include "project_printer/output/merged_order.h"

#include <functional>

namespace quimbel::tessup {

/// The format of a run, as its number is stored.
enum class CadRunFormat { Dxf = 1, Dwg, Plt, Pdf, Cgm, Svg };

/// "DXF", "DWG", ...
QString cadFormatWord(CadRunFormat format);

/// Keeps only `format` among the formats that the options write.
void keepOnlyFormat(TCADOption& option, CadRunFormat format);

/// Whether either kind puts all folios into one file, which a PDF file cannot hold as layers.
bool writesOneFile(const TCADOption& option);

/// What a run of the CAD export tab writes where.
struct CadRun {
    QString folder; ///< With its separator.
    QString formatLabel;
    QString projectFile;
    QString windowCaption;
    /// How the folios of each kind are painted on the screen, which the files show.
    std::function<PaintOptions(TNatureFolio)> painting;
};

struct CadRunOutcome {
    QStringList files; ///< In the order written.
    QString firstFile; ///< A file of the merged order's first entry, or of the file of all.
    bool failed = false;
};

/// The file of one folio of a document of that nature, with ".dxf" and without its folder.
QString cadFolioFileName(const QString& projectFile, const FolioDocument& document,
                         TNatureFolio nature, int folio, TCompositionNom composition);
/// The file of all folios, named after the schematic's first folio of the order.
QString cadProjectFileName(const QString& projectFile, const FolioDocument& schema, int folio,
                           TCompositionNom composition);

/// Heads the journal's report of a run with its folder and the merged list.
void beginCadReport(const MergedOrder& order, const CadRun& run);

/// Writes the files of the merged order into the run's folder: a file per folio for each kind
/// whose layers are per folio or per kind, the schematic's first, then one file of all folios
/// when either kind asks for it. `option` has only the run's format. A file that cannot be made
/// ends the run, with the error in the journal. Ends the report with its summary.
CadRunOutcome runCadExport(const MergedOrder& order, const ProjectState& state,
                           const TCADOption& option, const CadRun& run);

} // namespace quimbel::tessup
