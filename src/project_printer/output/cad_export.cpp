/*
 * Turns the merged list of schematic and cabinet folios into CAD files and reports the run in the
 * journal. beginCadReport starts the report, and runCadExport then adds to it through a CadRunner
 * that lives for one run. The runner writes single-folio files for the schematic, then for the
 * cabinet, and last the common file if either kind asks for it. These passes share the path
 * allocator, the outcome and the heading flag, so file names and headings carry on from one pass
 * to the next.
 */
#include "project_printer/output/cad_export.h"

#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/folio/folio.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad/cad_export_job.h"
#include "core/output/distinct_paths.h"

#include <QFileInfo>

namespace quimbel::tessup {
namespace {

using enum TNatureFolio;

QString operationText()
{
    return tr("Exportation au format DXF, DWG et autres formats");
}

// Every layer mode other than MultiFolio counts as per folio here, so a mode added to the enum
// would get single-folio files without further change.
bool perFolio(TLayerGestion management)
{
    return management != TLayerGestion::MultiFolio;
}

const TCADDocumentOption& ownOption(const TCADOption& option, TNatureFolio nature)
{
    return nature == nfSchema ? option.Schema : option.Armoire;
}

/// This program's note: its own PDF files come from its print tab.
QStringList otherFormatsNote()
{
    return {tr("Les formats exportés ici ( DXF, DWG, PLT, PDF, CGM, SVG ) sont basés"),
            tr("sur le format DXF et reprennent donc ces limitations."),
            tr("Voir l'aide (Menu Outils/Aide) pour plus de détails."),
            tr("Pour le format PDF, la création de fichiers PDF depuis l'onglet"),
            tr("Impression / Génération PDF sera donc de meilleure qualité.")};
}

/// The options, painting, links and report words of the folios of one nature.
CadExportJob jobOf(const TCADOption& option, TNatureFolio nature, const CadRun& run)
{
    // Painting is asked for by nature, because schematic and cabinet folios may be painted with
    // different settings.
    const PaintOptions painting = run.painting(nature);
    // The document stays null here, and the caller sets it where the job is for one document.
    // `continuesReport` is set because the run writes several files into one journal report.
    CadExportJob job{.document = nullptr,
                     .option = option.withDocument(ownOption(option, nature)),
                     .painting = painting.settings,
                     .resolver = painting.resolver,
                     .continuesReport = true};
    // The run's folder replaces whatever target folder came with the options.
    job.option.DossierCible = run.folder;
    job.words.otherFormatsNote = otherFormatsNote();
    job.words.otherFileLabel = tr("Création du fichier:  ");
    return job;
}

QString baseName(const QString& path)
{
    return NomFichierSansExtension(path);
}

/// The merged order's sheets of one nature, with their place in the whole order.
std::vector<std::size_t> placesOf(const MergedOrder& order, TNatureFolio nature)
{
    // Places index the whole merged order, not a list of one nature. With natures cabinet,
    // schematic, cabinet, the schematic gets {1} and the cabinet {0, 2}. exportPerFolio relies on
    // this to recognise the first entry of the order.
    std::vector<std::size_t> places;
    for (std::size_t place = 0; place < order.sheets.size(); ++place) {
        if (order.natures[place] == nature)
            places.push_back(place);
    }
    return places;
}

TSetFolio setOf(const MergedOrder& order, const std::vector<std::size_t>& places)
{
    // The set holds folio indices within their document, not places in the order, so `places` must
    // all belong to one nature; mixing them would confuse folios of the two documents.
    TSetFolio folios;
    for (const std::size_t place : places)
        folios.add(order.sheets[place].index);
    return folios;
}

/// The written file to open for an entry: its DXF file, else the first other one.
QString fileToOpen(const QStringList& files)
{
    for (const QString& file : files) {
        if (ExtensionEgale(file, ".dxf"))
            return file;
    }
    // `value(0)` gives an empty string for an empty list, where `at(0)` would be out of range. So
    // an export that returns no files leaves nothing to open.
    return files.value(0);
}

class CadRunner {
public:
    CadRunner(const MergedOrder& order, const ProjectState& state, const TCADOption& option,
              const CadRun& run)
        : order_(order), state_(state), option_(option), run_(run), paths_(run.folder)
    {
    }

    CadRunOutcome run()
    {
        Progress progress(operationText(), int(order_.sheets.size()));
        // The pointer refers to a local object, so `progress_` is valid only while this method
        // runs. The pass methods must not be called from elsewhere.
        progress_ = &progress;
        try {
            // The order of the three passes matters: the common file comes last, so its path
            // replaces the `firstFile` that a single-folio pass may have set.
            exportPerFolio(nfSchema);
            exportPerFolio(nfArmoire);
            if (writesOneFile(option_))
                exportOneFile();
        } catch (const Error&) {
            // The export ended the report with its error; the run stops there.
            outcome_.failed = true;
            // The summary below is skipped, since exportOneFile already writes it before it
            // rethrows. The outcome still lists the files that were finished before the error.
            return outcome_;
        }
        JournalBilan();
        AfficherJournalSiPoints();
        return outcome_;
    }

private:
    void exportPerFolio(TNatureFolio nature)
    {
        const FolioDocument* document = state_.document(nature);
        // A kind is skipped when its document is not open or when its folios go into the common
        // file only.
        if (!document || !perFolio(ownOption(option_, nature).LayerGestion))
            return;
        const std::vector<std::size_t> places = placesOf(order_, nature);
        // Each report points to this set of all the kind's folios, so it must outlive the loop.
        const TSetFolio series = setOf(order_, places);
        CadExportJob job = jobOf(option_, nature, run_);
        job.document = document;
        // `kind` is captured by value because the callback is stored in the job and called later,
        // during the export; `this` gives it the heading flag shared by both kinds.
        job.words.folioHeading = [this, kind = TexteNatureFolio(nature)](const TFolio& folio) {
            headFolio(kind, folio);
        };
        bool firstOfDocument = true;
        for (const std::size_t place : places) {
            const int folio = order_.sheets[place].index;
            const QString name = cadFolioFileName(run_.projectFile, *document, nature, folio,
                                                  option_.CompositionNom);
            // Some name compositions give several folios the same name: the Schema one uses just
            // the kind and the document. The allocator therefore chooses the final path. It takes
            // the name without extension and ".dxf" apart, so baseName first strips the extension
            // that cadFolioFileName added.
            const QString path = paths_.next(baseName(name), ".dxf");
            // `open` is true for the first folio of this kind and false afterwards: three folios
            // give true, false, false. `close` stays false because run() writes the summary once,
            // after all passes.
            const CadReport report{
                .open = std::exchange(firstOfDocument, false), .close = false, .series = &series};
            // Just the file name is passed, as the job already carries the folder in
            // `DossierCible`.
            const QStringList files =
                ExportSchema_UnFolio(job, folio, QFileInfo(path).fileName(), report).files;
            outcome_.files << files;
            // This tests the place in the merged order, not the loop's first turn. If the list
            // begins with a cabinet folio, the schematic pass leaves `firstFile` alone and the
            // cabinet pass sets it.
            if (place == 0)
                outcome_.firstFile = fileToOpen(files);
            progress_->Inc();
        }
    }

    /// The run's first folio is headed on two lines, every other one on a line of its own.
    void headFolio(const QString& kind, const TFolio& folio)
    {
        const QString exported = kind + ": " + tr("Folio exporté");
        // The exchange sets the flag on the first call. As the flag belongs to the runner, the
        // first cabinet folio gets the short form if a schematic folio came before it.
        if (!std::exchange(folioHeaded_, true))
            journal().SousTitre(exported, folio.TextePublic_sansGNF());
        else
            journal().SousTitre(exported + ": " + folio.TextePublic_sansGNF());
    }

    void exportOneFile()
    {
        const TSetFolio schematic = setOf(order_, placesOf(order_, nfSchema));
        const TSetFolio cabinet = setOf(order_, placesOf(order_, nfArmoire));
        // Without schematic folios in the order, 0 is passed on, and cadProjectFileName copes with
        // a folio that does not exist.
        const int first = schematic.empty() ? 0 : schematic.first();
        // The schematic names the file when it is open, otherwise the cabinet does. At least one
        // of the two must be open, because the fallback is dereferenced without a test.
        const FolioDocument& named = state_.Sch ? *state_.Sch : *state_.document(nfArmoire);
        const QString name =
            cadProjectFileName(run_.projectFile, named, first, option_.CompositionNom);
        const QString path = paths_.next(baseName(name), ".dxf");
        journalOneFile(path, schematic, cabinet);
        // The common job takes the schematic's options even for a list of cabinet folios. Its
        // document stays null, as `documentJob` supplies a job for each document.
        CadExportJob common = jobOf(option_, nfSchema, run_);
        // A PDF file cannot hold a layer per folio.
        common.option.FormatAutre.PDF = false;
        common.words.namesOtherFormatsOfManyFolios = false;
        const auto documentJob = [&](const FolioDocument& document) {
            // The nature is found by comparing addresses, which works because mergedOrder stores
            // pointers to the very documents that the project state holds. Sheets pointing to
            // copies would all be taken for cabinet folios.
            const TNatureFolio nature = &document == state_.Sch.get() ? nfSchema : nfArmoire;
            CadExportJob job = jobOf(option_, nature, run_);
            job.document = &document;
            // The layer mode is forced because one kind may be set to per folio while the other
            // asked for the common file. All sheets of the order go in, so the first kind's folios
            // then appear both in their own files and here.
            job.option.LayerGestion = TLayerGestion::MultiFolio;
            job.option.FormatAutre.PDF = false;
            job.folioLayerPrefix = nature == nfSchema ? tr("SCHEMA - ") : tr("ARMOIRE - ");
            return job;
        };
        const auto announce = [this](const Sheet& sheet) {
            const bool schema = sheet.document == state_.Sch.get();
            journal().Texte((schema ? tr("SCHEMA: ") : tr("ARMOIRE: ")) +
                            TexteFolio(*sheet.document, sheet.index, TCodeFormatFolio::f_space));
        };
        QStringList files;
        try {
            files = exportSheetsToOneFile(common, order_.sheets, QFileInfo(path).fileName(),
                                          documentJob, announce)
                        .files;
        } catch (const Error& error) {
            // The error text is split at line breaks to give the journal separate lines. The
            // summary and the journal window are handled here because run() returns early once the
            // error reaches it.
            JournalErreurFatale(true, error.message().split('\n'));
            JournalBilan();
            AfficherJournalSiPoints();
            throw;
        }
        journal().LigneVide();
        outcome_.files << files;
        // The file of all folios is the one to open, even after files of single folios.
        outcome_.firstFile = fileToOpen(files);
    }

    /// Within the run's one operation, whose counts the files of single folios may have begun.
    void journalOneFile(const QString& path, const TSetFolio& schematic, const TSetFolio& cabinet)
    {
        journal().LigneVide();
        journal().SetEnTete(TSoft::ZVP, path, operationText() + ": " + run_.formatLabel);
        journal().Titre(tr("Option : 1 fichier DXF unique, 1 calque par folio"));
        // The layers are named after the folios, so names and numbers are checked before the file
        // is written, for each open document and only over its folios in the order.
        if (state_.Sch)
            ValiderLayerNameNomFolio(*state_.Sch, schematic,
                                     tr("SCHEMA: Vérification des noms et des numéros des folios"));
        if (state_.Arm)
            ValiderLayerNameNomFolio(
                *state_.Arm, cabinet,
                tr("ARMOIRE: Vérification des noms et des numéros des folios"));
        journal().SousTitre(tr("Folio(s) exporté(s): "),
                            tr("Nombre de folio Schéma: ") + QString::number(schematic.size()) +
                                " / " + tr("Nombre de folio Armoire") + ": " +
                                QString::number(cabinet.size()));
    }

    const MergedOrder& order_;
    const ProjectState& state_;
    const TCADOption& option_;
    const CadRun& run_;
    DistinctPaths paths_;
    CadRunOutcome outcome_;
    Progress* progress_ = nullptr; ///< Over the files per folio.
    bool folioHeaded_ = false;
};

} // namespace

QString cadFormatWord(CadRunFormat format)
{
    // The table follows the order of CadRunFormat, which starts at 1: Dxf reads index 0 and Svg
    // index 5. A new format needs its word at the matching position.
    static const char* const words[] = {"DXF", "DWG", "PLT", "PDF", "CGM", "SVG"};
    return QString::fromLatin1(words[int(format) - 1]);
}

void keepOnlyFormat(TCADOption& option, CadRunFormat format)
{
    option.FormatDXF.Inclure = format == CadRunFormat::Dxf;
    // The whole group is replaced, so no format chosen earlier survives. For Pdf, DXF is switched
    // off above and PDF alone is true here.
    option.FormatAutre = {.DWG = format == CadRunFormat::Dwg,
                          .PLT = format == CadRunFormat::Plt,
                          .PDF = format == CadRunFormat::Pdf,
                          .CGM = format == CadRunFormat::Cgm,
                          .SVG = format == CadRunFormat::Svg};
}

bool writesOneFile(const TCADOption& option)
{
    // One kind is enough: a per-folio schematic with a MultiFolio cabinet still gives true, and
    // the schematic's single files are written as well.
    return !perFolio(option.Schema.LayerGestion) || !perFolio(option.Armoire.LayerGestion);
}

QString cadFolioFileName(const QString& projectFile, const FolioDocument& document,
                         TNatureFolio nature, int folio, TCompositionNom composition)
{
    const QString N = TexteNatureFolio(nature);
    const QString P = baseName(projectFile);
    const QString D = baseName(document.FileName);
    const QString F = TexteFolio(document, folio, TCodeFormatFolio::f_);
    // `folio` must exist in the document, since the reference is used without a test. mergedOrder
    // ensures this by dropping entries whose index is not valid.
    const TFolio& sheet = document.folio(folio);
    const QString folioWord = tr("Folio") + ' ';
    const QString dash = QStringLiteral(" - ");
    QString name;
    switch (composition) {
    case TCompositionNom::ProjectKindFolio:
        name = P + dash + N + dash + folioWord + F;
        break;
    case TCompositionNom::SchemaFolioNumber:
        name = D + dash + N + dash + folioWord + F;
        break;
    case TCompositionNom::FolioNumber:
        name = N + dash + folioWord + F;
        break;
    case TCompositionNom::NumberAndName:
        name = N + dash + sheet.Numero + dash + sheet.Nom;
        break;
    case TCompositionNom::Number:
        name = N + dash + sheet.Numero;
        break;
    case TCompositionNom::Name:
        name = N + dash + sheet.Nom;
        break;
    case TCompositionNom::Schema:
        name = N + dash + D;
        break;
    }
    // The name is cleaned as a whole before the extension is added, because folio names and
    // numbers are free text that may hold characters a file name cannot.
    return safeFileName(name) + ".dxf";
}

QString cadProjectFileName(const QString& projectFile, const FolioDocument& schema, int folio,
                           TCompositionNom composition)
{
    const QString D = baseName(schema.FileName);
    // The folio may be missing here, unlike in cadFolioFileName: the pointer is tested and the
    // folio's texts become empty.
    const TFolio* sheet = schema.GetFolio(folio);
    const QString F = sheet ? TexteFolio(schema, folio, TCodeFormatFolio::f_) : QString();
    const QString number = sheet ? sheet->Numero : QString();
    const QString title = sheet ? sheet->Nom : QString();
    const QString folioWord = tr("Folio") + ' ';
    QString name;
    // The names leave out the kind that cadFolioFileName puts in, because this one file can hold
    // both schematic and cabinet folios.
    switch (composition) {
    case TCompositionNom::ProjectKindFolio:
        name = baseName(projectFile);
        break;
    case TCompositionNom::SchemaFolioNumber:
        name = D + " - " + folioWord + F;
        break;
    case TCompositionNom::FolioNumber:
        name = folioWord + F;
        break;
    case TCompositionNom::NumberAndName:
        name = number + " - " + title;
        break;
    case TCompositionNom::Number:
        name = number;
        break;
    case TCompositionNom::Name:
        name = title;
        break;
    case TCompositionNom::Schema:
        name = D;
        break;
    }
    return safeFileName(name) + ".dxf";
}

void beginCadReport(const MergedOrder& order, const CadRun& run)
{
    Journal& log = journal();
    // The journal is emptied first, so this must run before runCadExport, which only adds to the
    // report. Calling it between passes would erase their entries.
    log.EffacerTout();
    log.SetEnTete(TSoft::ZVP, run.projectFile, operationText() + ": " + run.formatLabel);
    JournalDebutOperation(operationText());
    log.Titre(run.windowCaption, tr("Création de fichiers WMF, EMF et autres formats"));
    log.SousTitre(tr("Dossier de sauvegarde: "), run.folder);
    log.SousTitre(tr("Onglet Fusion Schéma / Armoire : liste Fusion:"));
    log.Texte(order.texts);
}

CadRunOutcome runCadExport(const MergedOrder& order, const ProjectState& state,
                           const TCADOption& option, const CadRun& run)
{
    // Done once per run and not per file, so that the note's state carries over between the files
    // of this run but not from the run before.
    clearOtherFormatsNote();
    // The runner keeps references to all four arguments; it is a temporary that ends with this
    // statement, so none of them can outlive its source.
    return CadRunner(order, state, option, run).run();
}

} // namespace quimbel::tessup
