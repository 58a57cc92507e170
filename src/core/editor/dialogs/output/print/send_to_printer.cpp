/*
 * Paints the sheets of print jobs either on the program's printer or into a single PDF file. Both
 * printer functions end in sendToPrinterInStyles(), which borrows the shared printer, prints each
 * job under its own title and puts the printer's settings back. printToFile() instead joins the
 * sheets of all jobs and builds the PDF in memory before it touches the disk.
 */
#include "core/editor/dialogs/output/print/send_to_printer.h"

#include "core/foundation/files/text_file.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/printer/printer.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QScopeGuard>

namespace quimbel {
namespace {

Sheets sheetsOfJobs(const std::vector<PrintJob>& jobs)
{
    Sheets sheets;
    for (const PrintJob& job : jobs)
        sheets.insert(sheets.end(), job.sheets.begin(), job.sheets.end());
    return sheets;
}

void printPages(QPagedPaintDevice& device, const Sheets& sheets, const SheetStyles& styles,
                Progress& progress)
{
    // The orientation comes from the style of the sheet at hand, so one job can mix portrait and
    // landscape.
    paintPagesInStyles(device, sheets, styles, progress, [&](const Sheet& sheet) {
        const bool landscape =
            styles(sheet).paperOf(sheet).Orientation == TPrinterOrientation::poLandscape;
        device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    });
}

} // namespace

void sendToPrinter(const std::vector<PrintJob>& jobs, const PrintStyle& style)
{
    // The return type is written out so that the lambda hands back `style` itself; a deduced one
    // would make a copy for each sheet.
    sendToPrinterInStyles(jobs, [&style](const Sheet&) -> const PrintStyle& { return style; });
}

void sendToPrinterInStyles(const std::vector<PrintJob>& jobs, const SheetStyles& styles)
{
    QPrinter& printer = activePrinter();
    // The captures read the settings before they are changed below, and the guard restores them
    // even when printing ends in an exception.
    const auto restore =
        qScopeGuard([&printer, fullPage = printer.fullPage(), copies = printer.copyCount(),
                     orientation = printer.pageLayout().orientation()] {
            printer.setFullPage(fullPage);
            printer.setCopyCount(copies);
            printer.setPageOrientation(orientation);
        });
    printer.setFullPage(true);
    // A copy count left on the printer would otherwise multiply the pages of the jobs.
    printer.setCopyCount(1);

    // One progress covers all the jobs: two jobs of 3 and 2 sheets count to 5.
    Progress progress(tr("Impression en cours..."), int(sheetsOfJobs(jobs).size()));
    for (const PrintJob& job : jobs) {
        printer.setDocName(job.title);
        printPages(printer, job.sheets, styles, progress);
    }
}

void printToFile(const std::vector<PrintJob>& jobs, const PrintStyle& style, const QString& path)
{
    // The pages collect in memory, so an error while painting leaves a file already at `path`
    // untouched.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(ResolutionImprimante());

    const Sheets sheets = sheetsOfJobs(jobs);
    Progress progress(tr("Impression en cours..."), int(sheets.size()));
    // A file has no paper of its own: each page takes its folio whole, as the preview shows it.
    paintPages(writer, sheets, style, progress, [&](const Sheet& sheet) {
        writer.setPageLayout(fullPageLayout(style.paperOf(sheet)));
    });
    writeFileAtomically(path, buffer.data());
}

} // namespace quimbel
