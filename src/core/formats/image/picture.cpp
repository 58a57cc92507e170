/*
 * Decodes bitmap and SVG files into shared constant data, then paints or rasterises it on demand.
 * A load takes the kind from the extension and looks up the path, date and size in a static table
 * of weak references before it decodes. Copies of a Picture hold the same Data, and a null picture
 * answers with empty or default values. An SVG keeps its renderer and has no pixels until toImage
 * draws them.
 */
#include "core/formats/image/picture.h"

#include "core/foundation/error.h"
#include "core/foundation/files/named_file.h"
#include "core/foundation/text/translate.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <tuple>

namespace quimbel {

// A set svg marks a drawing, whose image stays null; toImage and paint choose their path by it,
// not by kind.
struct Picture::Data {
    PictureKind kind = PictureKind::Bitmap;
    QSize size;
    QImage image;
    std::unique_ptr<QSvgRenderer> svg;
};

namespace {

/// An A0 sheet scanned at 300 dots per inch still fits.
constexpr int maxDecodedMegabytes = 600;
constexpr qint64 maxBitmapBytes = qint64(maxDecodedMegabytes) << 20;
constexpr qint64 maxSvgBytes = 64 << 20;

[[noreturn]] void refusePicture(const QString& path)
{
    throw Error(path + ": " + tr("Fichier image non valide"));
}

} // namespace

// Goes by the name alone, without opening the file: "plan.JPG" is Jpeg, while "plan.jpeg" matches
// no entry and gives nothing.
std::optional<PictureKind> pictureKindOf(const QString& fileName)
{
    static constexpr std::pair<const char*, PictureKind> extensions[] = {
        {".bmp", PictureKind::Bitmap},
        {".jpg", PictureKind::Jpeg},
        {".png", PictureKind::Png},
        {".svg", PictureKind::Svg},
    };
    for (const auto& [extension, kind] : extensions) {
        if (fileName.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return kind;
    }
    return std::nullopt;
}

Picture Picture::load(const QString& path)
{
    const QFileInfo file(path);
    const auto kind = pictureKindOf(path);
    if (!kind || !file.isFile())
        refusePicture(path);

    // The cache owns nothing: pixels go when the last object that shows them does.
    using FileState = std::tuple<QString, qint64, qint64>;
    static std::map<FileState, std::weak_ptr<const Data>> decoded;
    // Date and size belong to the key, so a file that changes in either is decoded again.
    const FileState state{file.absoluteFilePath(), file.lastModified().toMSecsSinceEpoch(),
                          file.size()};
    if (const auto known = decoded.find(state); known != decoded.end()) {
        if (auto data = known->second.lock())
            return Picture(std::move(data));
    }

    Picture picture = *kind == PictureKind::Svg ? decodeSvg(path) : decodeBitmap(path, *kind);
    if (picture.isNull())
        refusePicture(path);
    // Drops the entries whose pictures are gone; otherwise their keys would pile up as files
    // change.
    std::erase_if(decoded, [](const auto& entry) { return entry.second.expired(); });
    decoded[state] = picture.data_;
    return picture;
}

Picture Picture::decodeBitmap(const QString& path, PictureKind kind)
{
    // QBuffer reads these bytes in place, so they must outlive it and the reader.
    QByteArray bytes = readNamedFile(path, maxBitmapBytes);
    QBuffer source(&bytes);
    // Holds for the whole process. An A0 sheet at 300 dots per inch is about 9933 by 14043 pixels,
    // which at 4 bytes each takes some 532 MB of the 600.
    QImageReader::setAllocationLimit(maxDecodedMegabytes);
    QImageReader reader(&source);
    auto data = std::make_shared<Data>();
    if (!reader.read(&data->image))
        return {};
    data->kind = kind;
    data->size = data->image.size();
    return Picture(std::move(data));
}

Picture Picture::decodeSvg(const QString& path)
{
    return fromSvg(readNamedFile(path, maxSvgBytes));
}

Picture Picture::fromSvg(const QByteArray& source)
{
    auto data = std::make_shared<Data>();
    data->svg = std::make_unique<QSvgRenderer>();
    // Set before the load, so that an animated drawing starts no timer.
    data->svg->setFramesPerSecond(0);
    if (!data->svg->load(source))
        return {};
    data->kind = PictureKind::Svg;
    data->size = data->svg->defaultSize();
    return Picture(std::move(data));
}

PictureKind Picture::kind() const
{
    return data_ ? data_->kind : PictureKind::Bitmap;
}

QSize Picture::size() const
{
    return data_ ? data_->size : QSize(0, 0);
}

Transparency Picture::transparency() const
{
    const QImage pixels = image();
    if (!pixels.hasAlphaChannel())
        return Transparency::None;

    // One byte per pixel: a single 128 gives Partial, 0 and 255 alone give OneColour. The scan
    // ends at the width because rows may be padded.
    const QImage alpha = pixels.convertToFormat(QImage::Format_Alpha8);
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        if (std::any_of(row, row + alpha.width(), [](uchar a) { return a != 0 && a != 255; }))
            return Transparency::Partial;
    }
    return Transparency::OneColour;
}

QImage Picture::image() const
{
    return data_ ? data_->image : QImage();
}

QImage Picture::toImage(QSize pixels) const
{
    if (!data_ || pixels.isEmpty())
        return {};
    if (!data_->svg)
        return data_->image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the drawing may leave some untouched.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(painter, result.rect());
    return result;
}

void Picture::paint(QPainter& painter, const QRectF& target) const
{
    if (!data_)
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (data_->svg)
        data_->svg->render(&painter, target);
    else
        painter.drawImage(target, data_->image);
    painter.restore();
}

} // namespace quimbel
