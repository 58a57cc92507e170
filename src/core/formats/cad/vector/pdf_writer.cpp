#include "core/formats/cad/flat/flat_painter.h"
#include "core/formats/cad/vector/sheet_writers.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace quimbel::cad {
namespace {

constexpr int dotsPerInch = 1200;
constexpr double dotsPerMillimetre = dotsPerInch / 25.4;

/// Pages as big as their sheets; the engine keeps no more than the page in hand.
class PdfWriter : public SheetWriter {
public:
    PdfWriter(QIODevice& file, const QString& creator) : pdf_(&file)
    {
        pdf_.setCreator(creator);
        pdf_.setResolution(dotsPerInch);
    }

    void begin(const Sheet& first) override
    {
        usePageOf(first);
        if (!painter_.begin(&pdf_))
            throw Error(tr("Impossible de créer le fichier PDF."));
    }

    void newPage(const Sheet& sheet)
    {
        usePageOf(sheet);
        if (!pdf_.newPage())
            throw Error(tr("Impossible de créer le fichier PDF."));
    }

    void add(const Sheet& sheet) override
    {
        paintFlat(painter_, sheet.flat, sheet.toDevice(dotsPerMillimetre),
                  {.thinnestLine = hairline * dotsPerMillimetre, .millimetre = dotsPerMillimetre});
    }

    void end() override { painter_.end(); }

private:
    void usePageOf(const Sheet& sheet)
    {
        const QPageSize size(sheet.size.expandedTo({1, 1}), QPageSize::Millimeter, {},
                             QPageSize::ExactMatch);
        pdf_.setPageLayout({size, QPageLayout::Portrait, {}});
    }

    QPdfWriter pdf_;
    QPainter painter_;
};

} // namespace

std::unique_ptr<SheetWriter> pdfWriter(QIODevice& file, const QString& creator)
{
    return std::make_unique<PdfWriter>(file, creator);
}

QByteArray writePdf(const Drawing& drawing, const QString& creator)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    PdfWriter pdf(file, creator);
    Flattener flattener(drawing);
    for (const Layout* layout : layoutsToPrint(drawing)) {
        const Sheet sheet(flattener, drawing, *layout);
        if (layout == layoutsToPrint(drawing).front())
            pdf.begin(sheet);
        else
            pdf.newPage(sheet);
        pdf.add(sheet);
    }
    pdf.end();
    return file.data();
}

} // namespace quimbel::cad
