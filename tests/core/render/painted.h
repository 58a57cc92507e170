#pragma once

#include "core/render/folio/folio_painter.h"

#include <QImage>
#include <QPainter>

namespace quimbel {

/// What a painter leaves on a white picture.
inline QImage painted(QSize size, ViewTransform view, const PaintOptions& options, auto&& draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(PaintContext(painter, view, options));
    return image;
}

/// A landscape A4 folio at five pixels to the millimetre.
inline QImage paintedFolio(const FolioDocument& document, const PaintOptions& options = {},
                           int folio = 0)
{
    return painted({1525, 1090}, {}, options,
                   [&](const PaintContext& context) { paintFolio(context, document, folio); });
}

inline PaintOptions editorView()
{
    PaintOptions options;
    options.screenItems = true;
    return options;
}

/// Around the pixels that pass a test.
inline QRect boxOfPixels(const QImage& image, auto&& wanted)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (wanted(row[x]))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

inline QRect inkBox(const QImage& image)
{
    return boxOfPixels(image, [](QRgb pixel) { return pixel != qRgb(255, 255, 255); });
}

} // namespace quimbel
