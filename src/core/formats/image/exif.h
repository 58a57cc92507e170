#pragma once

#include <QByteArray>
#include <QString>

namespace quimbel {

/// What a camera or a scanner recorded in a JPEG file. Values that are absent, or that point
/// outside the data, stay empty.
struct TExif {
    bool Valid = false; ///< The file has an EXIF block.

    QString ImageDesc, Make, Model, Software, Artist, Copyright, UserComments;
    QString DateTime, DateTimeOriginal, DateTimeDigitized;
    QString Exposure, Fstops, ShutterSpeed, Aperture, MaxAperture, CompressedBPP;
    quint32 PixelXDimension = 0;
    quint32 PixelYDimension = 0;
    quint32 XResolution = 0; ///< The numerator alone.
    quint32 YResolution = 0;
    quint16 ISO = 0;
    quint8 Orientation = 0;
    quint8 ExposureProgram = 0;
    quint8 MeteringMode = 0;
    quint8 LightSource = 0;
    quint8 Flash = 0;

    static TExif ReadFromFile(const QString& fileName);
    static TExif fromJpeg(const QByteArray& jpeg);

    QString OrientationDesc() const;
    QString ExposureProgramDesc() const;
    QString MeteringMethod() const;
    QString LightSourceDesc() const;
    QString FlashDesc() const;
};

} // namespace quimbel
