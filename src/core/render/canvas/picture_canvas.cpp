/*
 * Draws a picture into a box of the model by one of two routes. Bitmaps are scaled to the size
 * that the device needs, recoloured, and kept in a cache for the next repaint. SVG drawings are
 * painted as vectors while the mode is colour and the method allows it; otherwise they are turned
 * into an image at each call. Both routes take their size in dots from the same density rule.
 */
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
    // In this format each dot is one 32-bit QRgb, which the cast of the scan lines below relies
    // on.
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& dot : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            // The weights add up to 1000 and the 500 rounds to nearest: pure red gives 76, which
            // the black and white mode then turns to 0.
            int grey = (299 * qRed(dot) + 587 * qGreen(dot) + 114 * qBlue(dot) + 500) / 1000;
            if (mode == TNiveauGris::ngNB)
                grey = grey < 128 ? 0 : 255;
            dot = qRgba(grey, grey, grey, qAlpha(dot));
        }
    }
}

enum class Transfer {
    whole,     ///< The device scales the picture.
    resampled, ///< Scaled to the device's dots first.
    onWhite,   ///< Resampled, with its transparent parts made white.
};

// Only a picture with transparency, neither bitmap nor JPEG, can be laid on white; for the other
// kinds method 3 means the same as any method but 2, and the device scales them.
Transfer transferOf(const PictureMethods& methods, const Picture& picture)
{
    constexpr int resampledMethod = 2;
    constexpr int onWhiteMethod = 3;
    int method = methods.MethodePNG;
    if (picture.kind() == PictureKind::Bitmap) {
        method = methods.MethodeBMP;
    } else if (picture.kind() == PictureKind::Jpeg) {
        method = methods.MethodeJPG;
    } else if (picture.transparency() != Transparency::None) {
        method = methods.MethodePNGTransparent;
        if (method == onWhiteMethod)
            return Transfer::onWhite;
    }
    return method == resampledMethod ? Transfer::resampled : Transfer::whole;
}

QImage laidOnWhite(const QImage& image)
{
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
    return white;
}

/// QPainter's own scaling drops pixels when it shrinks a picture by more than half, and doing it
/// well on every repaint would be too slow.
QImage preparedBitmap(const QImage& source, QSize size, TNiveauGris mode, bool onWhite)
{
    // Costs are counted in kilobytes, so the limit is 96 MB for each thread that draws.
    thread_local QCache<QString, QImage> cache(pictureCacheKilobytes);
    // Everything that changes the result has to be in the key, or a picture would come back in
    // another size or colour mode.
    const QString key = QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(source.cacheKey())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(int(mode))
                            .arg(onWhite);
    if (const QImage* found = cache.object(key))
        return *found;

    QImage image = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    reduceColors(image, mode);
    if (onWhite)
        image = laidOnWhite(image);
    // QCache owns what it is given and deletes it at once if it costs more than the whole cache,
    // so the caller gets `image` and not the cached object. The added 1 keeps small images from
    // costing nothing.
    cache.insert(key, new QImage(image), image.sizeInBytes() / 1024 + 1);
    return image;
}

void clearWhite(QImage& image)
{
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& dot : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            // The mask leaves alpha out of the comparison; only exact white is cleared, and a near
            // white such as 254 stays.
            if ((dot & RGB_MASK) == (qRgb(255, 255, 255) & RGB_MASK))
                dot = qRgba(0, 0, 0, 0);
        }
    }
}

QSize dotsOf(QSizeF size, QSize limit)
{
    // Each side is limited on its own and is at least one dot: 5000 by 0.3 within 4096 by 4096
    // gives 4096 by 1. The proportions may change here, but drawing into the target stretches them
    // back.
    return size.boundedTo(limit).toSize().expandedTo({1, 1});
}

/// Paper has no dots of its own: a bitmap made for it gets about 300 to the inch.
double dotsPerDeviceUnit(const PaintContext& context)
{
    return context.isRaster() ? context.density()
                              : svgDotsPerPaperPixel / (context.pixel() * context.view().scale);
}

void DessinerBitmap(const PaintContext& context, const Picture& picture, const QRectF& target)
{
    TNiveauGris mode = context.settings.ModeCouleur;
    if (mode == TNiveauGris::ngNB && picture.kind() == PictureKind::Jpeg)
        mode = TNiveauGris::ngNG; // A photograph would not survive a threshold.

    const QImage source = picture.image();
    const Transfer transfer = transferOf(context.settings.pictures, picture);
    // The source's size is the limit, so a bitmap is never enlarged here; the painter does that
    // when it draws. Off a raster, a picture sent whole keeps all its own dots.
    const QSize size = context.isRaster() || transfer != Transfer::whole
                           ? dotsOf(target.size() * dotsPerDeviceUnit(context), source.size())
                           : source.size();
    context.painter().drawImage(target,
                                preparedBitmap(source, size, mode, transfer == Transfer::onWhite));
}

void DessinerSVG(const PaintContext& context, const Picture& picture, const QRectF& target)
{
    constexpr int bitmapMethod = 2;
    constexpr int whiteClearedMethod = 3;
    const int method = context.settings.pictures.MethodeSVG;
    const bool asBitmap = method == bitmapMethod || method == whiteClearedMethod;
    if (context.settings.ModeCouleur == TNiveauGris::ngColor && !asBitmap) {
        picture.paint(context.painter(), target);
        return;
    }

    QImage image = picture.toImage(dotsOf(target.size() * dotsPerDeviceUnit(context),
                                          {longestSvgBitmapSide, longestSvgBitmapSide}));
    // Colours are reduced before white is cleared, so in black and white a grey of 200 first
    // becomes 255 and is then cleared too.
    reduceColors(image, context.settings.ModeCouleur);
    if (method == whiteClearedMethod)
        clearWhite(image);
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
        // The centre is taken first because setSize keeps the top left corner. A 200 by 100
        // drawing in a box of 100 by 100 becomes 100 by 50, with 25 left above and below.
        const QPointF centre = target.center();
        target.setSize(QSizeF(picture.size()).scaled(target.size(), Qt::KeepAspectRatio));
        target.moveCenter(centre);
    }
    DessinerSVG(context, picture, target);
}

} // namespace quimbel
