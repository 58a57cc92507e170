/*
 * Finds the dots per inch of a picture by reading the few header bytes or the EXIF block that hold
 * it, without decoding any pixels. resolutionOf chooses the reader by the file's extension. BMP
 * and PNG store dots per metre, which are converted and refused unless positive; JPEG and SVG can
 * fall back on the screen's density.
 */
#include "core/formats/image/resolution.h"

#include "core/formats/image/exif.h"
#include "core/formats/image/picture.h"
#include "core/foundation/files/named_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QtEndian>

#include <climits>
#include <cmath>

namespace quimbel {

namespace {

// Rounds, because stored densities are whole numbers per metre: 11811 gives 299.9994, which
// truncation would turn into 299 instead of 300.
int dotsPerInch(double dotsPerMetre)
{
    constexpr double metresPerInch = 0.0254;
    return int(std::nearbyint(dotsPerMetre * metresPerInch));
}

std::optional<Resolution> ifPositive(Resolution resolution)
{
    return resolution.x > 0 && resolution.y > 0 ? std::optional(resolution) : std::nullopt;
}

} // namespace

Resolution DPI_Ecran()
{
    constexpr int usual = 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {usual, usual};
    return {qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY())};
}

// The 54 bytes are the 14 of the file header and 40 of the information header. The horizontal
// density at offset 38 serves for both axes.
std::optional<Resolution> DPI_BMP(const QString& path)
{
    constexpr int headerBytes = 54;
    constexpr int horizontalDensity = 38;
    QFile file(path);
    const QByteArray header = openNamedFile(file) ? file.read(headerBytes) : "";
    if (header.size() < headerBytes)
        return std::nullopt;
    const int dpi = dotsPerInch(qFromLittleEndian<qint32>(header.data() + horizontalDensity));
    return ifPositive({dpi, dpi});
}

std::optional<Resolution> DPI_PNG(const QString& path)
{
    // QImage cannot tell a missing pHYs chunk from one that holds its own default.
    constexpr int signatureBytes = 8;
    constexpr int chunkHeadBytes = 8;
    constexpr int checksumBytes = 4;
    constexpr int densityBytes = 9;
    constexpr char perMetre = 1;
    QFile file(path);
    if (!openNamedFile(file) || !file.read(signatureBytes).startsWith("\x89PNG"))
        return std::nullopt;

    for (;;) {
        const QByteArray head = file.read(chunkHeadBytes);
        if (head.size() < chunkHeadBytes || head.endsWith("IDAT"))
            return std::nullopt;
        if (head.endsWith("pHYs"))
            break;
        // Passes over the data and its checksum: 13 + 4 bytes for IHDR. The sum is made in 64
        // bits, since a length of 4294967295 would wrap to 3 in 32.
        file.skip(qint64(qFromBigEndian<quint32>(head.data())) + checksumBytes);
    }
    const QByteArray density = file.read(densityBytes);
    // The ninth byte is the unit; with any other than the metre, the two numbers give only the
    // pixels' proportions.
    if (density.size() < densityBytes || density.back() != perMetre)
        return std::nullopt;
    return ifPositive({dotsPerInch(qFromBigEndian<quint32>(density.data())),
                       dotsPerInch(qFromBigEndian<quint32>(density.data() + 4))});
}

std::optional<Resolution> DPI_JPG(const QString& path)
{
    const TExif exif = TExif::ReadFromFile(path);
    // Larger values would not survive the conversion to int below.
    if (!exif.Valid || exif.XResolution > INT_MAX || exif.YResolution > INT_MAX)
        return std::nullopt;
    const auto orScreen = [](quint32 dpi) { return dpi ? int(dpi) : DPI_Ecran().x; };
    return Resolution{orScreen(exif.XResolution), orScreen(exif.YResolution)};
}

std::optional<Resolution> resolutionOf(const QString& path)
{
    // An unknown extension is read as a BMP.
    switch (pictureKindOf(path).value_or(PictureKind::Bitmap)) {
    case PictureKind::Bitmap:
        return DPI_BMP(path);
    case PictureKind::Jpeg:
        return DPI_JPG(path);
    case PictureKind::Png:
        return DPI_PNG(path);
    case PictureKind::Svg:
        return DPI_Ecran();
    }
    return std::nullopt;
}

} // namespace quimbel
