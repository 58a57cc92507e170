/*
 * Writes the sheets of a job to one PDF file, or to one file per sheet. For each file, `PdfRun`
 * gathers links and bookmarks, paints the pages with Qt's PDF writer into a temporary file, and
 * has `finishPdf` join the two in the target. A single `PdfRun` serves all the files, so its
 * progress, link finders and outcome carry on from one file to the next.
 */
#include "core/output/pdf/pdf_job.h"

#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/output/distinct_paths.h"
#include "core/output/document_exports.h"
#include "core/output/print/print_job.h"
#include "core/render/canvas/outlined_texts.h"

#include <QPdfWriter>
#include <QTemporaryFile>

namespace quimbel {
namespace {

// With 254 units to an inch of 25.4 mm, one unit is a tenth of a millimetre.
constexpr int pdfUnitsPerInch = 254;

class OutliningPdfWriter : public QPdfWriter, public OutlinedTexts {
public:
    using QPdfWriter::QPdfWriter;
};

/// Writes the files of one job.
class PdfRun {
public:
    explicit PdfRun(const PdfJob& job)
        : job_(job), progress_(tr("Génération du fichier PDF"), int(job.sheets.size()))
    {
    }

    void write(const Sheets& sheets, const QString& path)
    {
        std::vector<PdfPageLinks> pages;
        for (const Sheet& sheet : sheets) {
            // Each sheet adds one entry, even without links, so `pages` stays in step with the
            // painted pages and each bookmark lands on its own page.
            pages.push_back(linksOf(sheet));
            pages.back().bookmark = TexteFolioPublic(*sheet.document, sheet.index);
        }
        // The pages go to a file beside the target, and from there through qpdf into it.
        QTemporaryFile painted(path + ".XXXXXX");
        if (!painted.open())
            throw cannotSave(path, painted.errorString());
        paint(sheets, painted);
        // `finishPdf` reads the pages back by file name, so bytes still held in the buffer would
        // be missing from what it reads.
        if (!painted.flush())
            throw cannotSave(path, painted.errorString());
        writeFileAtomically(path, [&](QIODevice& file) {
            return finishPdf(painted.fileName(), pages, job_.settings, file);
        });
        // Reached only when nothing has thrown, so the outcome lists finished files alone.
        outcome_.files << path;
    }

    const PdfOutcome& outcome() const { return outcome_; }

private:
    void paint(const Sheets& sheets, QIODevice& device)
    {
        const std::unique_ptr<QPdfWriter> writer =
            job_.settings.modes & PdfSettings::textAsGlyphs
                ? std::make_unique<OutliningPdfWriter>(&device)
                : std::make_unique<QPdfWriter>(&device);
        writer->setResolution(pdfUnitsPerInch);
        const auto styleOf = [this](const Sheet& sheet) -> const PrintStyle& {
            return job_.styleOf(*sheet.document);
        };
        paintPagesInStyles(*writer, sheets, styleOf, progress_, [&](const Sheet& sheet) {
            writer->setPageLayout(fullPageLayout(styleOf(sheet).paperOf(sheet)));
        });
    }

    PdfPageLinks linksOf(const Sheet& sheet)
    {
        ActiveLinks* links = linksOfDocument(*sheet.document);
        if (!links)
            return {};
        PdfPageLinks page = links->onFolio(sheet.index);
        // Gathered with "or": one folio list without the column marks the whole run.
        outcome_.columnMissing |= links->columnMissing();
        return page;
    }

    /// Null for a kind of document without links.
    ActiveLinks* linksOfDocument(const FolioDocument& document)
    {
        // One finder is kept per document, as making one goes through the schematic's references.
        // A null result is stored too, so a document without links is looked up only once.
        const auto known = links_.find(&document);
        if (known != links_.end())
            return known->second.get();
        const DocumentExports* own = documentExports().find(document);
        // `pdfLinks` is tested as well as `own`, because calling an empty `std::function` throws.
        std::unique_ptr<ActiveLinks> links =
            own && own->pdfLinks ? own->pdfLinks(document, job_.styleOf(document), job_.links)
                                 : nullptr;
        return links_.emplace(&document, std::move(links)).first->second.get();
    }

    const PdfJob& job_;
    Progress progress_;
    std::map<const FolioDocument*, std::unique_ptr<ActiveLinks>> links_;
    PdfOutcome outcome_;
};

} // namespace

// Returns a reference into this job, never a copy. The link finders hold on to it, so the job and
// its styles must stay in place until the run ends.
const PrintStyle& PdfJob::styleOf(const FolioDocument& document) const
{
    const auto own = documentStyles.find(&document);
    return own == documentStyles.end() ? style : own->second;
}

PdfOutcome writePdf(const PdfJob& job, const QString& path)
{
    // Without sheets no file is made, and the outcome is empty.
    if (job.sheets.empty())
        return {};

    PdfRun run(job);
    if (!job.filePerFolio) {
        run.write(job.sheets, path);
        return run.outcome();
    }
    // One `DistinctPaths` serves the whole loop, so two sheets with the same folio text, say from
    // two documents, get different files, the second ending in " (2).pdf".
    DistinctPaths paths(folderOf(path));
    for (const Sheet& sheet : job.sheets) {
        const QString folio = TexteFolio(*sheet.document, sheet.index, TCodeFormatFolio::f_);
        run.write({sheet},
                  paths.next(NomFichierSansExtension(path) + tr(" - Folio ") + folio, ".pdf"));
    }
    return run.outcome();
}

} // namespace quimbel
