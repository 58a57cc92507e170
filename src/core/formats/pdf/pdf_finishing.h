#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <span>
#include <vector>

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

/// Adds to painted pages what Qt cannot write: links, bookmarks, properties, another file's pages
/// and encryption. A link whose destination is on none of the pages is left out. Throws Error.
QByteArray finishPdf(const QByteArray& painted, std::span<const PdfPageLinks> pages,
                     const PdfSettings& settings);

} // namespace quimbel
