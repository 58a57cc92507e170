/*
 * Paints each layout to print on a PDF page of its own. `writePdf` flattens and paints one layout
 * at a time: `begin` opens the first page, `newPage` each later one, `add` paints on the page just
 * opened and `end` completes the file. Failure to open a page is thrown as an error.
 */
#include "core/formats/cad/flat/flat_painter.h"
#include "core/formats/cad/vector/pdf_page_writer.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QBuffer>

namespace quimbel::cad {
namespace {

constexpr int dotsPerInch = 1200;
// About 47.24, so a hairline of 0.1 mm is nearly five dots wide.
constexpr double dotsPerMillimetre = dotsPerInch / 25.4;

Error cannotMakePdf()
{
    return Error(tr("Impossible de créer le fichier PDF."));
}

} // namespace

PdfPageWriter::PdfPageWriter(QIODevice& file, const QString& creator) : pdf_(&file)
{
    pdf_.setCreator(creator);
    pdf_.setResolution(dotsPerInch);
}

void PdfPageWriter::begin(const Sheet& first)
{
    // Must precede the painter's `begin`, which opens the first page with the layout set by then.
    usePageOf(first);
    if (!painter_.begin(&pdf_))
        throw cannotMakePdf();
}

void PdfPageWriter::newPage(const Sheet& sheet)
{
    usePageOf(sheet);
    if (!pdf_.newPage())
        throw cannotMakePdf();
}

void PdfPageWriter::add(const Sheet& sheet)
{
    paintFlat(painter_, sheet.flat, sheet.toDevice(dotsPerMillimetre),
              {.thinnestLine = hairline * dotsPerMillimetre, .millimetre = dotsPerMillimetre});
}

void PdfPageWriter::end()
{
    painter_.end();
}

void PdfPageWriter::usePageOf(const Sheet& sheet)
{
    // At least 1 mm a side, so that a very thin sheet still has a valid page. The exact match
    // keeps the size from snapping to a standard one nearby.
    const QPageSize size(sheet.size.expandedTo({1, 1}), QPageSize::Millimeter, {},
                         QPageSize::ExactMatch);
    pdf_.setPageLayout({size, QPageLayout::Portrait, {}});
}

QByteArray writePdf(const Drawing& drawing, const QString& creator)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    PdfPageWriter pdf(file, creator);
    Flattener flattener(drawing);
    const std::vector<const Layout*> layouts = layoutsToPrint(drawing);
    for (const Layout* layout : layouts) {
        const Sheet sheet(flattener, drawing, *layout);
        if (layout == layouts.front())
            pdf.begin(sheet);
        else
            pdf.newPage(sheet);
        pdf.add(sheet);
    }
    // The closing parts of the PDF are written here; before that the buffer is incomplete.
    pdf.end();
    return file.data();
}

} // namespace quimbel::cad
