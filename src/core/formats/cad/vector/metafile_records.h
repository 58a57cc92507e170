#pragma once

#include "core/formats/cad/vector/packed_bytes.h"

#include <QImage>

/// What the two kinds of Windows metafile have in common.
namespace quimbel::cad::metafile {

using Fields = PackedBytes<std::endian::little>;

constexpr int anisotropicMapping = 8;
constexpr int evenOddFill = 1;
constexpr int nullPenStyle = 5;
constexpr int flatEndsPenStyle = 0x200;
constexpr int copySource = 0x00CC0020;
constexpr int bitmapHeaderSize = 40;

inline qint64 colorReference(QRgb color)
{
    return qRed(color) | qGreen(color) << 8 | qBlue(color) << 16;
}

/// A device-independent bitmap: its header, then 24-bit rows from the bottom up.
inline QByteArray bitmapOf(const QImage& pixels)
{
    const QImage rows = pixels.mirrored().convertToFormat(QImage::Format_BGR888);
    Fields bitmap;
    bitmap.longs({bitmapHeaderSize, rows.width(), rows.height()}).words({1, 24});
    bitmap.longs({0, rows.sizeInBytes(), 0, 0, 0, 0});
    const qsizetype used = 3 * qsizetype(rows.width());
    for (int y = 0; y < rows.height(); ++y) {
        bitmap.bytes.append(reinterpret_cast<const char*>(rows.constScanLine(y)), used);
        bitmap.bytes.append(rows.bytesPerLine() - used, '\0');
    }
    return bitmap.bytes;
}

} // namespace quimbel::cad::metafile
