/*
 * Unites the pixels that are not white into one bounding rectangle, which stays null when the
 * whole picture is white.
 */
#include "support/foundation/picture_ink.h"

namespace quimbel::test {

QRect inkBox(const QImage& picture)
{
    // RGB32 holds alpha at 255, as qRgb() gives it, so white compares equal.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace quimbel::test
