#include "core/formats/cad/flat/flat_painter.h"
#include "core/formats/cad/vector/vector_formats.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace quimbel::cad {

QByteArray writePdf(const Drawing& drawing, const QString& creator)
{
    constexpr int dotsPerInch = 1200;
    constexpr double dotsPerMillimetre = dotsPerInch / 25.4;

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&file);
    pdf.setCreator(creator);
    pdf.setResolution(dotsPerInch);

    QPainter painter;
    Flattener flattener(drawing);
    for (const Layout* layout : layoutsToPrint(drawing)) {
        const Sheet sheet(flattener, drawing, *layout);
        const QPageSize size(sheet.size.expandedTo({1, 1}), QPageSize::Millimeter, {},
                             QPageSize::ExactMatch);
        pdf.setPageLayout({size, QPageLayout::Portrait, {}});
        if (!(painter.isActive() ? pdf.newPage() : painter.begin(&pdf)))
            throw Error(tr("Impossible de créer le fichier PDF."));
        paintFlat(painter, sheet.flat, sheet.toDevice(dotsPerMillimetre),
                  {.thinnestLine = hairline * dotsPerMillimetre, .millimetre = dotsPerMillimetre});
    }
    painter.end();
    return file.data();
}

} // namespace quimbel::cad
