#include "core/output/cad/cad_export_job.h"

#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/dxf/dxf_file_writer.h"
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

void warnOnceOfOtherFormats(const TCADOption::TFormatAutre& formats, ExportFiles* behind)
{
    if (otherFormatsWarned || !hasOtherFormats(formats))
        return;
    // A file in hand that fails ends the run before the warning: it must not be spent.
    if (behind)
        behind->settle();
    otherFormatsWarned = true;
    JournalAvertissement(
        true, {tr("Les formats exportés ici ( DXF, DWG, PLT, PDF, CGM, SVG ) sont basés"),
               tr("sur le format DXF et reprennent donc ces limitations."),
               tr("Voir l'aide (Menu Outils/Aide) pour plus de détails."),
               tr("Pour le format PDF, la création de fichiers PDF depuis le dialogue"),
               tr("Imprimer le schéma sera donc de meilleure qualité.")});
}

/// A PDF page has the size of its folio, whatever lies on it.
void fitPageToFolio(cad::Drawing& drawing, const TFolio& folio)
{
    const QSizeF size = QSizeF(folio.DimPage.X, folio.DimPage.Y) / modelUnitsPerCadUnit;
    drawing.layouts.front().page = QRectF(QPointF(0, -size.height()), size);
}

/// Behind the export when `behind` is given; else in place, where a DXF file of many folios is
/// written as it is encoded, rather than held whole.
void writeFile(const cad::Drawing& drawing, const QString& path, cad::Format format,
               const TCADOption& option, ExportFiles* behind)
{
    if (!behind)
        return cad::writeDrawing(drawing, path, format, dxfOptions(option));
    behind->write(path, cad::encodeDrawing(drawing, format, dxfOptions(option)));
}

/// Writes the formats made from the drawing, beside the DXF file.
void Export_AutreFormatCAD(cad::Drawing drawing, const QString& dxfPath, const TCADOption& option,
                           const TFolio& folio, QStringList& files, ExportFiles* behind)
{
    warnOnceOfOtherFormats(option.FormatAutre, behind);
    const std::pair<bool, cad::Format> formats[] = {{option.FormatAutre.DWG, cad::Format::Dwg},
                                                    {option.FormatAutre.PLT, cad::Format::Plt},
                                                    {option.FormatAutre.PDF, cad::Format::Pdf},
                                                    {option.FormatAutre.CGM, cad::Format::Cgm},
                                                    {option.FormatAutre.SVG, cad::Format::Svg}};
    const char* extensions[] = {"dwg", "plt", "pdf", "cgm", "svg"};
    fitPageToFolio(drawing, folio);
    for (int i = 0; const auto& [chosen, format] : formats) {
        const QString extension = extensions[i++];
        if (!chosen)
            continue;
        const QString path = SansExtension(dxfPath) + '.' + extension;
        journal().LigneVide();
        journal().Texte(tr("Exportation au format: ") + extension.toUpper());
        journal().Texte_ActionSurFichier(tr("Fichier: "), path);
        writeFile(drawing, path, format, option, behind);
        files << path;
    }
}

/// Writes the DXF file when it is chosen, then the other formats.
QStringList writeFiles(const cad::Drawing& drawing, const TCADOption& option,
                       const QString& fileName, const TFolio& pageFolio, ExportFiles* behind)
{
    QStringList files;
    const QString path = withSeparator(option.DossierCible) + fileName;
    if (option.FormatDXF.Inclure) {
        journal().Texte_ActionSurFichier(tr("Création du fichier:  "), path);
        writeFile(drawing, path, cad::Format::Dxf, option, behind);
        files << path;
    }
    // They take a copy of the drawing, which is not worth making for none.
    if (hasOtherFormats(option.FormatAutre))
        Export_AutreFormatCAD(drawing, path, option, pageFolio, files, behind);
    return files;
}

/// The DXF file of the folios, written a folio at a time; the other formats need the drawing
/// whole.
QStringList streamDxfFile(const CadExportJob& job, const TSetFolio& folios, const QString& fileName)
{
    const TCADOption& option = job.option;
    const QString path = withSeparator(option.DossierCible) + fileName;
    std::optional<cad::DxfFileWriter> file;
    if (option.FormatDXF.Inclure)
        file.emplace(path, dxfOptions(option));
    cadDrawingOfFoliosInParts(job, folios, [&](const cad::Drawing& part) {
        if (file)
            file->add(part);
    });
    if (!file)
        return {};
    journal().Texte_ActionSurFichier(tr("Création du fichier:  "), path);
    file->finish();
    return {path};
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
        openReport(job, fileName, series);
        if (job.option.Image.CopierFichier)
            CopierFichierImage(document, series, job.option);
    }
    if (report.open && !job.continuesReport)
        journal().Titre(tr("Folio exporté"), exported.TextePublic_sansGNF());
    else
        journal().SousTitre(tr("Folio exporté: ") + exported.TextePublic_sansGNF());
    CadExportJob one = job;
    one.option.FolioActif = folio;
    const cad::Drawing drawing = cadDrawingOfFolio(one, folio);
    journal().LigneVide();
    CadExportOutcome outcome{writeFiles(drawing, one.option, fileName, exported, &files)};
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
    CadExportOutcome outcome;
    if (hasOtherFormats(all.option.FormatAutre)) {
        const cad::Drawing drawing = cadDrawingOfFolios(all, folios);
        outcome.files =
            writeFiles(drawing, all.option, fileName, document.folio(folios.first()), nullptr);
    } else {
        outcome.files = streamDxfFile(all, folios, fileName);
    }
    closeReport();
    return outcome;
}

} // namespace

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

QString cadFileName(const FolioDocument& document, int folio, TCompositionNom composition)
{
    const QString schema = NomFichierSansExtension(document.FileName);
    const TFolio& sheet = document.folio(folio);
    const QString word = tr("Folio ");
    QString name;
    switch (composition) {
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
    const FolioDocument& document = *job.document;
    if (folios.empty())
        return {};
    if (job.option.LayerGestion == TLayerGestion::MultiFolio) {
        return ExportSchema_MultiFolio(
            job, folios, cadFileName(document, folios.first(), TCompositionNom::Schema));
    }
    Progress progress(operationText(), folios.size());
    DistinctPaths paths(withSeparator(job.option.DossierCible));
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

} // namespace quimbel
