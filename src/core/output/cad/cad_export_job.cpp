#include "core/output/cad/cad_export_job.h"

#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/drawing_file_writer.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/folio/folio.h"
#include "core/model/object/folio_set.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad/cad_picture_export.h"
#include "core/output/distinct_paths.h"
#include "core/output/export_files.h"

#include <QFileInfo>

namespace quimbel {
namespace {

/// The warning on the formats made from a DXF file is given once a run.
bool otherFormatsWarned = false;

QString operationText()
{
    return tr("Exportation au format DXF, DWG et autres formats");
}

QString withSeparator(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

/// Headed by the path of the file, whose folder the report names; a report that the caller
/// began gets a sub-title naming the folios instead.
void openReport(const CadExportJob& job, const QString& fileName, const TSetFolio& folios)
{
    const TCADOption& option = job.option;
    if (job.continuesReport) {
        const QString word = folios.size() == 1 ? tr("Folio exporté: ") : tr("Folios exportés: ");
        journal().SousTitre(operationText(),
                            word + TexteSetFolio(*job.document, folios, FolioSetText::Short));
        return;
    }
    JournalDebutOperation(operationText());
    journal().EffacerTout();
    journal().SetEnTete(LogicielActif(), withSeparator(option.DossierCible) + fileName,
                        operationText());
}

void closeReport()
{
    JournalBilan();
    AfficherJournalSiPoints();
}

/// A failure ends the run, and so the report, which tells it before its summary.
void closeReportOnFailure(const Error& error)
{
    JournalErreurFatale(true, error.message().split('\n'));
    closeReport();
}

/// The multi-folio file has the chosen version too: a reader of an older one would refuse it.
cad::DxfOptions dxfOptions(const TCADOption& option)
{
    return {.version = option.DWGVersion,
            .binary = option.FormatDXF.Binaire,
            .application = NomLogiciel()};
}

bool hasOtherFormats(const TCADOption::TFormatAutre& formats)
{
    return formats.DWG || formats.PLT || formats.PDF || formats.CGM || formats.SVG;
}

void warnOnceOfOtherFormats(const TCADOption::TFormatAutre& formats, const CadReportWords& words)
{
    if (otherFormatsWarned || !hasOtherFormats(formats))
        return;
    otherFormatsWarned = true;
    JournalAvertissement(true, words.otherFormatsNote);
}

/// A PDF page has the size of its folio, whatever lies on it.
void fitPageToFolio(cad::Drawing& drawing, const TFolio& folio)
{
    const QSizeF size = QSizeF(folio.DimPage.X, folio.DimPage.Y) / modelUnitsPerCadUnit;
    drawing.layouts.front().page = QRectF(QPointF(0, -size.height()), size);
}

/// The formats made from the drawing, in the order in which they are written beside the DXF file.
struct OtherFormat {
    bool TCADOption::TFormatAutre::*chosen;
    cad::Format format;
    const char* extension;
};

constexpr OtherFormat otherFormats[] = {{&TCADOption::TFormatAutre::DWG, cad::Format::Dwg, "dwg"},
                                        {&TCADOption::TFormatAutre::PLT, cad::Format::Plt, "plt"},
                                        {&TCADOption::TFormatAutre::PDF, cad::Format::Pdf, "pdf"},
                                        {&TCADOption::TFormatAutre::CGM, cad::Format::Cgm, "cgm"},
                                        {&TCADOption::TFormatAutre::SVG, cad::Format::Svg, "svg"}};

QString otherPath(const QString& dxfPath, const OtherFormat& other)
{
    return SansExtension(dxfPath) + '.' + other.extension;
}

void reportOtherFormat(const QString& path, const OtherFormat& other, const CadReportWords& words)
{
    journal().LigneVide();
    journal().Texte(tr("Exportation au format: ") + QString(other.extension).toUpper());
    journal().Texte_ActionSurFichier(words.otherFileLabel, path);
}

/// Writes the formats made from the drawing, beside the DXF file.
void Export_AutreFormatCAD(cad::Drawing drawing, const QString& dxfPath, const CadExportJob& job,
                           const TFolio& folio, QStringList& files, ExportFiles& behind)
{
    const TCADOption& option = job.option;
    // A file in hand that fails ends the run before the warning: it must not be spent.
    if (!otherFormatsWarned)
        behind.settle();
    warnOnceOfOtherFormats(option.FormatAutre, job.words);
    fitPageToFolio(drawing, folio);
    for (const OtherFormat& other : otherFormats) {
        if (!(option.FormatAutre.*other.chosen))
            continue;
        const QString path = otherPath(dxfPath, other);
        reportOtherFormat(path, other, job.words);
        behind.write(path, cad::encodeDrawing(drawing, other.format, dxfOptions(option)));
        files << path;
    }
}

/// Writes the DXF file when it is chosen, then the other formats, behind the export.
QStringList writeFiles(const cad::Drawing& drawing, const CadExportJob& job,
                       const QString& fileName, const TFolio& pageFolio, ExportFiles& behind)
{
    const TCADOption& option = job.option;
    QStringList files;
    const QString path = withSeparator(option.DossierCible) + fileName;
    if (option.FormatDXF.Inclure) {
        journal().Texte_ActionSurFichier(tr("Création du fichier:  "), path);
        behind.write(path, cad::encodeDrawing(drawing, cad::Format::Dxf, dxfOptions(option)));
        files << path;
    }
    // They take a copy of the drawing, which is not worth making for none.
    if (hasOtherFormats(option.FormatAutre))
        Export_AutreFormatCAD(drawing, path, job, pageFolio, files, behind);
    return files;
}

/// A file of the set being written, and the format that it is in.
struct StreamedFile {
    QString path;
    const OtherFormat* other = nullptr; ///< None for the DXF file.
    std::unique_ptr<cad::DrawingFileWriter> writer;
};

std::vector<StreamedFile> streamedFiles(const TCADOption& option, const QString& dxfPath)
{
    std::vector<StreamedFile> files;
    if (option.FormatDXF.Inclure)
        files.push_back({dxfPath, nullptr,
                         cad::drawingFileWriter(dxfPath, cad::Format::Dxf, dxfOptions(option))});
    for (const OtherFormat& other : otherFormats) {
        if (!(option.FormatAutre.*other.chosen))
            continue;
        const QString path = otherPath(dxfPath, other);
        files.push_back(
            {path, &other, cad::drawingFileWriter(path, other.format, dxfOptions(option))});
    }
    return files;
}

/// Draws a drawing a part at a time, handing each part to `take`.
using PartsOfDrawing = std::function<void(const std::function<void(cad::Drawing&)>& take)>;

/// The files of a drawing in every chosen format, each written a part at a time as the parts
/// are drawn, so that the whole drawing never lies in memory. The formats made from the DXF file
/// see the page of `pageFolio`, which the DXF file does not hold.
QStringList streamFiles(const CadExportJob& job, const PartsOfDrawing& parts,
                        const QString& fileName, const TFolio& pageFolio)
{
    const TCADOption& option = job.option;
    const QString dxfPath = withSeparator(option.DossierCible) + fileName;
    std::vector<StreamedFile> files = streamedFiles(option, dxfPath);
    parts([&](cad::Drawing& part) {
        bool paged = false;
        for (const StreamedFile& file : files) {
            if (file.other && !std::exchange(paged, true))
                fitPageToFolio(part, pageFolio);
            file.writer->add(part);
        }
    });
    QStringList written;
    for (const StreamedFile& file : files) {
        if (file.other) {
            if (job.words.namesOtherFormatsOfManyFolios) {
                warnOnceOfOtherFormats(option.FormatAutre, job.words);
                reportOtherFormat(file.path, *file.other, job.words);
            } else {
                journal().Texte_ActionSurFichier(job.words.otherFileLabel, file.path);
            }
        } else {
            journal().Texte_ActionSurFichier(tr("Création du fichier:  "), file.path);
        }
        file.writer->finish();
        written << file.path;
    }
    return written;
}

/// The export of one folio, within the report that the caller opens or continues. Its files are
/// written behind it, and waited for when `waitForFiles` or before the report closes.
CadExportOutcome exportFolio(const CadExportJob& job, int folio, const QString& fileName,
                             CadReport report, ExportFiles& files, bool waitForFiles)
{
    const FolioDocument& document = *job.document;
    const TFolio& exported = document.folio(folio);
    if (report.open) {
        const TSetFolio series = report.series ? *report.series : TSetFolio{folio};
        // A program's own heading names each folio in the report it began.
        if (!(job.continuesReport && job.words.folioHeading))
            openReport(job, fileName, series);
        if (job.option.Image.CopierFichier)
            CopierFichierImage(document, series, job.option);
    }
    if (job.words.folioHeading)
        job.words.folioHeading(exported);
    else if (report.open && !job.continuesReport)
        journal().Titre(tr("Folio exporté"), exported.TextePublic_sansGNF());
    else
        journal().SousTitre(tr("Folio exporté: ") + exported.TextePublic_sansGNF());
    CadExportJob one = job;
    one.option.FolioActif = folio;
    const cad::Drawing drawing = cadDrawingOfFolio(one, folio);
    journal().LigneVide();
    CadExportOutcome outcome{writeFiles(drawing, one, fileName, exported, files)};
    if (waitForFiles || report.close)
        files.settle();
    if (report.close)
        closeReport();
    return outcome;
}

/// The same, ending the report on a failure. The file still in hand came first: its failure, if
/// it has one, is the one that counts.
CadExportOutcome exportReportedFolio(const CadExportJob& job, int folio, const QString& fileName,
                                     CadReport report, ExportFiles& files, bool waitForFiles)
{
    try {
        try {
            return exportFolio(job, folio, fileName, report, files, waitForFiles);
        } catch (const Error&) {
            files.settle();
            throw;
        }
    } catch (const Error& error) {
        closeReportOnFailure(error);
        throw;
    }
}

/// The export of a set of folios into one set of files, within its own report.
CadExportOutcome exportFolios(const CadExportJob& job, const TSetFolio& folios,
                              const QString& fileName)
{
    const FolioDocument& document = *job.document;
    CadExportJob all = job;
    all.option.LayerGestion = TLayerGestion::MultiFolio;
    if (job.option.Image.CopierFichier)
        CopierFichierImage(document, folios, job.option);
    journal().Titre(tr("Folio(s) exporté(s): "),
                    TexteSetFolio(document, folios, FolioSetText::Short));
    const PartsOfDrawing parts = [&](const auto& take) {
        cadDrawingOfFoliosInParts(all, folios, take);
    };
    CadExportOutcome outcome{streamFiles(all, parts, fileName, document.folio(folios.first()))};
    closeReport();
    return outcome;
}

/// The folios of one document, named apart from every file that `paths` already gave.
CadExportOutcome exportFoliosApart(const CadExportJob& job, const TSetFolio& folios,
                                   DistinctPaths& paths)
{
    const FolioDocument& document = *job.document;
    if (folios.empty())
        return {};
    if (job.option.LayerGestion == TLayerGestion::MultiFolio) {
        const QString name = cadFileName(document, folios.first(), job.option.CompositionNom);
        const QString path = paths.next(NomFichierSansExtension(name), ".dxf");
        return ExportSchema_MultiFolio(job, folios, QFileInfo(path).fileName());
    }
    Progress progress(operationText(), folios.size());
    // The disk takes the files of a folio while the next one is drawn.
    ExportFiles files;
    CadExportOutcome outcome;
    for (const int folio : folios) {
        const QString name = cadFileName(document, folio, job.option.CompositionNom);
        const QString path = paths.next(NomFichierSansExtension(name), ".dxf");
        const CadReport report{folio == folios.first(), folio == folios.last(), &folios};
        const QString fileName = QFileInfo(path).fileName();
        outcome.files << exportReportedFolio(job, folio, fileName, report, files, false).files;
        progress.Inc();
    }
    return outcome;
}

/// Each run of sheets of one document, in their order.
std::vector<std::pair<const FolioDocument*, TSetFolio>> runsOf(const Sheets& sheets)
{
    std::vector<std::pair<const FolioDocument*, TSetFolio>> runs;
    for (const Sheet& sheet : sheets) {
        if (runs.empty() || runs.back().first != sheet.document)
            runs.emplace_back(sheet.document, TSetFolio{});
        runs.back().second.add(sheet.index);
    }
    return runs;
}

} // namespace

QStringList CadReportWords::defaultOtherFormatsNote()
{
    return otherFormatsNoteFor(tr("le schéma"));
}

QStringList CadReportWords::otherFormatsNoteFor(const QString& printed)
{
    return {tr("Les formats exportés ici ( DXF, DWG, PLT, PDF, CGM, SVG ) sont basés"),
            tr("sur le format DXF et reprennent donc ces limitations."),
            tr("Voir l'aide (Menu Outils/Aide) pour plus de détails."),
            tr("Pour le format PDF, la création de fichiers PDF depuis le dialogue"),
            tr("Imprimer %1 sera donc de meilleure qualité.").arg(printed)};
}

QString CadReportWords::defaultOtherFileLabel()
{
    return tr("Fichier: ");
}

CadExportOutcome ExportSchema_UnFolio(const CadExportJob& job, int folio, const QString& fileName,
                                      CadReport report)
{
    ExportFiles files;
    return exportReportedFolio(job, folio, fileName, report, files, true);
}

CadExportOutcome ExportSchema_MultiFolio(const CadExportJob& job, const TSetFolio& folios,
                                         const QString& fileName)
{
    openReport(job, fileName, folios);
    try {
        return exportFolios(job, folios, fileName);
    } catch (const Error& error) {
        closeReportOnFailure(error);
        throw;
    }
}

void clearOtherFormatsNote()
{
    otherFormatsWarned = false;
}

CadExportOutcome exportSheetsToOneFile(const CadExportJob& job, const Sheets& sheets,
                                       const QString& fileName, const CadJobOf& jobOf,
                                       const std::function<void(const Sheet&)>& announce)
{
    if (sheets.empty())
        return {};
    const PartsOfDrawing parts = [&](const auto& take) {
        cadDrawingOfSheetsInParts(sheets, jobOf, announce, take);
    };
    return {streamFiles(job, parts, fileName, sheets.front().folio())};
}

QString cadFileName(const FolioDocument& document, int folio, TCompositionNom composition)
{
    const QString schema = NomFichierSansExtension(document.FileName);
    const TFolio& sheet = document.folio(folio);
    const QString word = tr("Folio ");
    QString name;
    switch (composition) {
    // A document alone has no project to be named after.
    case TCompositionNom::ProjectKindFolio:
    case TCompositionNom::SchemaFolioNumber:
        name = schema + " - " + word + sheet.Numero;
        break;
    case TCompositionNom::FolioNumber:
        name = word + sheet.Numero;
        break;
    case TCompositionNom::NumberAndName:
        name = sheet.Numero + " - " + sheet.Nom;
        break;
    case TCompositionNom::Number:
        name = sheet.Numero;
        break;
    case TCompositionNom::Name:
        name = sheet.Nom;
        break;
    case TCompositionNom::Schema:
        name = schema;
        break;
    }
    return safeFileName(name) + ".dxf";
}

CadExportOutcome exportCadFolios(const CadExportJob& job, const TSetFolio& folios)
{
    DistinctPaths paths(withSeparator(job.option.DossierCible));
    return exportFoliosApart(job, folios, paths);
}

CadExportOutcome exportCadSheets(const CadExportJob& job, const Sheets& sheets)
{
    DistinctPaths paths(withSeparator(job.option.DossierCible));
    CadExportOutcome outcome;
    for (const auto& [document, folios] : runsOf(sheets)) {
        CadExportJob run = job;
        run.document = document;
        outcome.files << exportFoliosApart(run, folios, paths).files;
    }
    return outcome;
}

} // namespace quimbel
