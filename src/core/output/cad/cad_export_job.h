#pragma once

#include "core/output/cad/cad_options.h"
#include "core/output/sheet.h"
#include "core/render/paint_settings.h"

#include <QStringList>

#include <functional>

namespace quimbel {

class FolioDocument;
class TextResolver;
class TFolio;
class TSetFolio;

/// The words in which an export reports, where a program's own differ from the editors'.
struct CadReportWords {
    /// Given once a run, before the first file made from a DXF drawing.
    QStringList otherFormatsNote = defaultOtherFormatsNote();
    /// Before the link to each file made from a DXF drawing.
    QString otherFileLabel = defaultOtherFileLabel();
    /// The note, and a line naming the format before each of those files, in a file of many
    /// folios too.
    bool namesOtherFormatsOfManyFolios = true;
    /// Heads each folio in a report that the caller began; none: the editors' heading.
    std::function<void(const TFolio&)> folioHeading;

    static QStringList defaultOtherFormatsNote();
    /// The note, whose last line names the print dialog of `printed`, "le schéma" or another.
    static QStringList otherFormatsNoteFor(const QString& printed);
    static QString defaultOtherFileLabel();
};

/// What an export of folios to CAD files works on, besides its options.
struct CadExportJob {
    const FolioDocument* document = nullptr;
    TCADOption option;
    /// The colours and factors of the painters, which the export draws as the screen does. Its
    /// junction factor is the display's when `option.JonctionAffichageMultiplier` asks, else 1;
    /// the export multiplies it and the line widths by the options' own factors.
    PaintSettings painting;
    /// Gives linked texts their values; without one they show their codes.
    const TextResolver* resolver = nullptr;
    /// Writes into the report that the caller began, with what it already holds (other files,
    /// missing fonts), instead of clearing the journal for a report of its own. The export still
    /// ends it with the summary.
    bool continuesReport = false;
    /// Put before the layer of each folio in a file of all folios, where documents of several
    /// kinds share it.
    QString folioLayerPrefix;
    CadReportWords words;
};

/// Gives the job of a document, in an export over sheets of several documents.
using CadJobOf = std::function<CadExportJob(const FolioDocument&)>;

/// Which part of a journal report an export of one folio writes, when several make one report.
struct CadReport {
    bool open = true;  ///< Starts the report: the first folio of a series.
    bool close = true; ///< Ends it with the summary: the last one.
    /// The folios of the series, whose pictures the first one copies; none: this folio alone.
    const TSetFolio* series = nullptr;
};

struct CadExportOutcome {
    QStringList files; ///< In the order written.
};

/// Writes folio `folio` into `option.DossierCible`: a DXF file named `fileName` when the options
/// include one, and a file of each other chosen format, named alike. The layers follow
/// `option.LayerGestion`, which must not be `MultiFolio`. A file that cannot be written is an
/// Error, and the files already written stay.
CadExportOutcome ExportSchema_UnFolio(const CadExportJob& job, int folio, const QString& fileName,
                                      CadReport report = {});

/// Writes the folios of the set into one set of files, a layer per folio.
CadExportOutcome ExportSchema_MultiFolio(const CadExportJob& job, const TSetFolio& folios,
                                         const QString& fileName);

/// What the export commands do: a set of files per folio, named by `option.CompositionNom` and
/// never the same twice, or one set for all in the multi-folio mode, named so after the first
/// folio of the set. Shows its progress.
CadExportOutcome exportCadFolios(const CadExportJob& job, const TSetFolio& folios);

/// The same over sheets of any documents, each run of sheets of one document as `exportCadFolios`
/// exports it on that document, the files of every run named apart. `job.document` is unused.
CadExportOutcome exportCadSheets(const CadExportJob& job, const Sheets& sheets);

/// Writes the sheets, of any documents, into one set of files named `fileName` in the common
/// folder of `job`, a layer per folio; each document is drawn with its own job, and `announce`
/// is told of each sheet before it is drawn. The blocks of all documents are named apart. It
/// writes into the report that the caller began, and leaves it open. A file that cannot be
/// created or written is an Error.
CadExportOutcome exportSheetsToOneFile(const CadExportJob& job, const Sheets& sheets,
                                       const QString& fileName, const CadJobOf& jobOf,
                                       const std::function<void(const Sheet&)>& announce);

/// The note on the formats made from a DXF file is given once a run, which this begins.
void clearOtherFormatsNote();

/// The name of the files of one folio, with ".dxf", safe to put in a folder.
QString cadFileName(const FolioDocument& document, int folio, TCompositionNom composition);

} // namespace quimbel
