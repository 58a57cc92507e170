#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <span>
#include <vector>

class QIODevice;

namespace quimbel {

struct PdfSettings;

/// What leads to a page and away from it. Lengths are in points, from its top left corner.
struct PdfPageLinks {
    struct Destination {
        QString name;
        QPointF point;
    };

    struct Link {
        QString destination;
        QRectF area;
    };

    QString bookmark;
    std::vector<Destination> destinations;
    std::vector<Link> links;
};

/// Adds to the pages painted in the file `painted` what Qt cannot write: links, bookmarks,
/// properties, another file's pages and encryption, and writes the whole into `out`. A link whose
/// destination is on none of the pages is left out. Returns false when `out` could not be
/// written; throws Error when the PDF cannot be made.
bool finishPdf(const QString& painted, std::span<const PdfPageLinks> pages,
               const PdfSettings& settings, QIODevice& out);

/// Writes into `out` one page, as big as the first of the file `painted`, that shows all its
/// pages, each over those before it. Each is read from the file only as it is written. Returns
/// false when `out` could not be written; throws Error when the PDF cannot be made.
bool stackPdfPages(const QString& painted, QIODevice& out);

} // namespace quimbel
