/*
 * Splits sheets into printer jobs and runs the page loop of any paged Qt device. One loop opens
 * the pages, and the sheet functions build on it by supplying a callback that prepares a page and
 * one that paints it. For each sheet the order is progress text, page setup, new page, painting,
 * progress step. The single-style entry is the many-style one with a constant answer.
 */
#include "core/output/print/print_job.h"

#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace quimbel {

// For 3 sheets and 2 copies, collating gives 2 jobs of 3 sheets; otherwise there are 6 jobs, in
// the order 1, 2, 3, 1, 2, 3.
std::vector<PrintJob> planPrintJobs(const Sheets& sheets, int copies, bool collated)
{
    std::vector<PrintJob> jobs;
    // The test for an empty list also protects the call to `front()` below.
    for (int copy = 0; copy < copies && !sheets.empty(); ++copy) {
        if (collated) {
            jobs.push_back({fileNameOf(sheets.front().document->FileName), sheets});
            continue;
        }
        for (const Sheet& sheet : sheets)
            jobs.push_back({sheet.folio().Nom, {sheet}});
    }
    return jobs;
}

bool haveSameLayout(const Sheets& sheets)
{
    // With no sheets the answer is true, and `front()` is not reached.
    return std::ranges::all_of(sheets, [&](const Sheet& sheet) {
        const TFolio& first = sheets.front().folio();
        return sheet.folio().DimFormat == first.DimFormat &&
               sheet.folio().Orientation == first.Orientation;
    });
}

void paintPagedDevice(QPagedPaintDevice& device, int pageCount,
                      const std::function<void(QPainter&, int page)>& paintPage,
                      const std::function<void(int page)>& setUpPage)
{
    const Error refused(tr("L'impression a échoué."));
    QPainter painter;
    for (int page = 0; page < pageCount; ++page) {
        // A Qt device applies a new page layout to the next page it opens, so the setup must come
        // before `begin` or `newPage`.
        if (setUpPage)
            setUpPage(page);
        // `begin` opens the first page itself; calling `newPage` for it as well would add a blank
        // one.
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            throw refused;
        paintPage(painter, page);
    }
    // With no pages the painter never began, and `end` would then report a failure.
    if (painter.isActive() && !painter.end())
        throw refused;
}

void paintPages(QPagedPaintDevice& device, const Sheets& sheets, const PrintStyle& style,
                Progress& progress, const std::function<void(const Sheet&)>& setUpPage)
{
    // The return type is spelled out because the lambda would otherwise return a copy, and the
    // reference taken from it would dangle.
    paintPagesInStyles(
        device, sheets, [&style](const Sheet&) -> const PrintStyle& { return style; }, progress,
        setUpPage);
}

void paintPagesInStyles(QPagedPaintDevice& device, const Sheets& sheets, const SheetStyles& styles,
                        Progress& progress, const std::function<void(const Sheet&)>& setUpPage)
{
    paintPagedDevice(
        device, int(sheets.size()),
        [&](QPainter& painter, int page) {
            const Sheet& sheet = sheets[page];
            const PrintStyle& style = styles(sheet);
            // At 600 dots to the inch this is 600 / 2540, about 0.236 units per hundredth of a
            // millimetre. The horizontal resolution serves both directions.
            const double density = device.logicalDpiX() / hundredthsInAnInch;
            paintPrintedSheet(painter, sheet, style, paperTransform(sheet, style, density));
            progress.Inc();
        },
        [&](int page) {
            const Sheet& sheet = sheets[page];
            progress.SetTextAction(TexteFolioPublic(*sheet.document, sheet.index));
            setUpPage(sheet);
        });
}

QPageLayout fullPageLayout(const TPage& paper)
{
    // The size is given upright and the orientation turns it: paper of 42000 x 29700 becomes 297 x
    // 420 mm, landscape. ExactMatch keeps Qt from replacing it with a standard size close to it.
    const QSizeF upright = QSizeF(std::min(paper.X, paper.Y), std::max(paper.X, paper.Y)) / 100;
    return {QPageSize(upright, QPageSize::Millimeter, {}, QPageSize::ExactMatch),
            paper.X > paper.Y ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

} // namespace quimbel
