#include "core/render/canvas/picture_canvas.h"

#include "core/formats/image/picture.h"

#include <QCache>
#include <QPainter>

#include <span>

namespace quimbel {
namespace {

constexpr int pictureCacheKilobytes = 96 * 1024;
constexpr int longestSvgBitmapSide = 4096;
/// An SVG drawing that has to become a bitmap does so at about 300 dots per inch on paper.
constexpr double svgDotsPerPaperPixel = 3;

void reduceColors(QImage& image, TNiveauGris mode)
{
    if (mode == TNiveauGris::ngColor)
        return;
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& dot : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            int grey = (299 * qRed(dot) + 587 * qGreen(dot) + 114 * qBlue(dot) + 500) / 1000;
            if (mode == TNiveauGris::ngNB)
                grey = grey < 128 ? 0 : 255;
            dot = qRgba(grey, grey, grey, qAlpha(dot));
        }
    }
}

/// QPainter's own scaling drops pixels when it shrinks a picture by more than half, and doing it
/// well on every repaint would be too slow.
QImage preparedBitmap(const QImage& source, QSize size, TNiveauGris mode)
{
    thread_local QCache<QString, QImage> cache(pictureCacheKilobytes);
    const QString key = QStringLiteral("%1 %2 %3 %4")
                            .arg(source.cacheKey())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(int(mode));
    if (const QImage* found = cache.object(key))
        return *found;

    QImage image = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    reduceColors(image, mode);
    cache.insert(key, new QImage(image), image.sizeInBytes() / 1024 + 1);
    return image;
}

QSize dotsOf(QSizeF size, QSize limit)
{
    return size.boundedTo(limit).toSize().expandedTo({1, 1});
}

void DessinerBitmap(const PaintContext& context, const Picture& picture, const QRectF& target)
{
    TNiveauGris mode = context.settings.ModeCouleur;
    if (mode == TNiveauGris::ngNB && picture.kind() == PictureKind::Jpeg)
        mode = TNiveauGris::ngNG; // A photograph would not survive a threshold.

    const QImage source = picture.image();
    const QSize size = context.isRaster() ? dotsOf(target.size() * context.density(), source.size())
                                          : source.size();
    context.painter().drawImage(target, preparedBitmap(source, size, mode));
}

void DessinerSVG(const PaintContext& context, const Picture& picture, const QRectF& target)
{
    if (context.settings.ModeCouleur == TNiveauGris::ngColor) {
        picture.paint(context.painter(), target);
        return;
    }

    const double dotsPerUnit =
        context.isRaster() ? context.density()
                           : svgDotsPerPaperPixel / (context.pixel() * context.view().scale);
    QImage image = picture.toImage(
        dotsOf(target.size() * dotsPerUnit, {longestSvgBitmapSide, longestSvgBitmapSide}));
    reduceColors(image, context.settings.ModeCouleur);
    context.painter().drawImage(target, image);
}

} // namespace

void drawPicture(const PaintContext& context, const Picture& picture, const QRectF& box,
                 bool keepProportions)
{
    if (picture.isNull() || box.isEmpty() || !context.shows(box))
        return;

    QRectF target = context.view().map(box);
    if (picture.kind() != PictureKind::Svg) {
        DessinerBitmap(context, picture, target);
        return;
    }
    if (keepProportions && !picture.size().isEmpty()) {
        const QPointF centre = target.center();
        target.setSize(QSizeF(picture.size()).scaled(target.size(), Qt::KeepAspectRatio));
        target.moveCenter(centre);
    }
    DessinerSVG(context, picture, target);
}

} // namespace quimbel
