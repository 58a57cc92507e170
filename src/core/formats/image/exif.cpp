#include "core/formats/image/exif.h"

#include "core/foundation/files/named_file.h"

#include <QFile>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace quimbel {

namespace {

/// The metadata segments come first and hold 64 KB each at most.
constexpr qint64 jpegHeadBytes = 1 << 20;

enum class ExifTag {
    End = 0,
    ImageDescription = 270,
    Make = 271,
    Model = 272,
    Orientation = 274,
    XResolution = 282,
    YResolution = 283,
    Software = 305,
    DateTime = 306,
    Artist = 315,
    Copyright = 33432,
    ExposureTime = 33434,
    FNumber = 33437,
    SubDirectory = 34665,
    ExposureProgram = 34850,
    Iso = 34855,
    DateTimeOriginal = 36867,
    DateTimeDigitized = 36868,
    CompressedBitsPerPixel = 37122,
    ShutterSpeed = 37377,
    Aperture = 37378,
    MaxAperture = 37381,
    MeteringMode = 37383,
    LightSource = 37384,
    Flash = 37385,
    UserComment = 37510,
    PixelXDimension = 40962,
    PixelYDimension = 40963,
};

struct ExifEntry {
    ExifTag tag;
    quint32 count;
    quint32 value; ///< Or the offset of a value that does not fit the entry.
    qint64 valuePosition;
};

/// The TIFF structure inside the block. Reading outside it gives zeroes.
class TiffData {
public:
    explicit TiffData(QByteArray bytes)
        : bytes_(std::move(bytes)), bigEndian_(bytes_.startsWith("MM"))
    {
    }

    quint32 number(qint64 position, int size) const
    {
        if (position + size > bytes_.size())
            return 0;
        quint32 result = 0;
        for (int i = 0; i < size; ++i)
            result = result << 8 | quint8(bytes_[position + (bigEndian_ ? i : size - 1 - i)]);
        return result;
    }

    std::vector<ExifEntry> directory(qint64 position, int countIfZero) const
    {
        constexpr int entryBytes = 12;
        constexpr quint32 byteType = 1;
        constexpr quint32 shortType = 3;
        const int declared = int(number(position, 2));
        std::vector<ExifEntry> entries;
        for (int i = 0; i < (declared ? declared : countIfZero); ++i) {
            const qint64 at = position + 2 + i * entryBytes;
            const auto tag = ExifTag(number(at, 2));
            if (tag == ExifTag::End || at + entryBytes > bytes_.size())
                break;
            const quint32 type = number(at + 2, 2);
            const int size = type == byteType ? 1 : type == shortType ? 2 : 4;
            entries.push_back({tag, number(at + 4, 4), number(at + 8, size), at + 8});
        }
        return entries;
    }

    QString text(const ExifEntry& entry) const
    {
        const qint64 position = entry.count <= 4 ? entry.valuePosition : entry.value;
        QByteArray raw = bytes_.mid(position, std::max<qint64>(qint64(entry.count) - 1, 0));
        if (const auto end = raw.indexOf('\0'); end >= 0)
            raw.truncate(end);
        while (!raw.isEmpty() && quint8(raw.back()) <= ' ')
            raw.chop(1);
        return QString::fromLatin1(raw);
    }

    quint32 numerator(const ExifEntry& entry) const { return number(entry.value, 4); }
    quint32 denominator(const ExifEntry& entry) const { return number(qint64(entry.value) + 4, 4); }

    double real(const ExifEntry& entry) const
    {
        return denominator(entry) ? double(numerator(entry)) / denominator(entry) : 0;
    }

    QString decimal(const ExifEntry& entry) const
    {
        if (!denominator(entry))
            return {};
        const QString digits = QString::number(real(entry), 'f', 2);
        return digits.endsWith('0') ? digits.chopped(1) : digits;
    }

    QString fraction(const ExifEntry& entry) const
    {
        constexpr quint32 microseconds = 1000000;
        if (qint64(entry.value) + 8 > bytes_.size())
            return {};
        if (denominator(entry) == microseconds)
            return "0";
        return QString("%1/%2").arg(numerator(entry)).arg(denominator(entry));
    }

private:
    QByteArray bytes_;
    bool bigEndian_;
};

/// What follows the identifier of the first APP1 segment.
std::optional<QByteArray> findExifBlock(const QByteArray& jpeg)
{
    constexpr quint8 app1 = 0xE1;
    constexpr quint8 startOfScan = 0xDA;
    constexpr int segmentHead = 4;
    constexpr int identifier = 6;
    if (!jpeg.startsWith("\xFF\xD8"))
        return std::nullopt;

    const auto byte = [&](qsizetype at) { return quint8(jpeg[at]); };
    qsizetype at = 2;
    while (at + segmentHead <= jpeg.size() && byte(at) == 0xFF && byte(at + 1) != startOfScan) {
        const int length = byte(at + 2) << 8 | byte(at + 3);
        if (byte(at + 1) == app1)
            return jpeg.mid(at + segmentHead + identifier, std::max(length - 2 - identifier, 0));
        at += 2 + length;
    }
    return std::nullopt;
}

QString shutterSpeedText(double apex)
{
    constexpr double unknown = 65535;
    if (apex >= unknown)
        return "1 seconds";
    return "1/" + QString::number(std::exp2(apex), 'f', 0) + " seconds";
}

void readImageEntry(TExif& exif, const TiffData& tiff, const ExifEntry& entry)
{
    switch (entry.tag) {
    case ExifTag::ImageDescription:
        exif.ImageDesc = tiff.text(entry);
        break;
    case ExifTag::Make:
        exif.Make = tiff.text(entry);
        break;
    case ExifTag::Model:
        exif.Model = tiff.text(entry);
        break;
    case ExifTag::Orientation:
        exif.Orientation = quint8(entry.value);
        break;
    case ExifTag::XResolution:
        exif.XResolution = tiff.numerator(entry);
        break;
    case ExifTag::YResolution:
        exif.YResolution = tiff.numerator(entry);
        break;
    case ExifTag::Software:
        exif.Software = tiff.text(entry);
        break;
    case ExifTag::DateTime:
        exif.DateTime = tiff.text(entry);
        break;
    case ExifTag::Artist:
        exif.Artist = tiff.text(entry);
        break;
    case ExifTag::Copyright:
        exif.Copyright = tiff.text(entry);
        break;
    default:
        break;
    }
}

void readShotEntry(TExif& exif, const TiffData& tiff, const ExifEntry& entry)
{
    switch (entry.tag) {
    case ExifTag::ExposureTime:
        exif.Exposure = tiff.fraction(entry) + " seconds";
        break;
    case ExifTag::FNumber:
        exif.Fstops = tiff.decimal(entry);
        break;
    case ExifTag::ExposureProgram:
        exif.ExposureProgram = quint8(entry.value);
        break;
    case ExifTag::Iso:
        exif.ISO = quint16(entry.value);
        break;
    case ExifTag::DateTimeOriginal:
        exif.DateTimeOriginal = tiff.text(entry);
        break;
    case ExifTag::DateTimeDigitized:
        exif.DateTimeDigitized = tiff.text(entry);
        break;
    case ExifTag::CompressedBitsPerPixel:
        exif.CompressedBPP = tiff.decimal(entry);
        break;
    case ExifTag::ShutterSpeed:
        exif.ShutterSpeed = shutterSpeedText(tiff.real(entry));
        break;
    case ExifTag::Aperture:
        exif.Aperture = tiff.decimal(entry);
        break;
    case ExifTag::MaxAperture:
        exif.MaxAperture = tiff.decimal(entry);
        break;
    case ExifTag::MeteringMode:
        exif.MeteringMode = quint8(entry.value);
        break;
    case ExifTag::LightSource:
        exif.LightSource = quint8(entry.value);
        break;
    case ExifTag::Flash:
        exif.Flash = quint8(entry.value);
        break;
    case ExifTag::UserComment:
        exif.UserComments = tiff.text(entry);
        break;
    case ExifTag::PixelXDimension:
        exif.PixelXDimension = entry.value;
        break;
    case ExifTag::PixelYDimension:
        exif.PixelYDimension = entry.value;
        break;
    default:
        break;
    }
}

QString describeCode(int code, std::initializer_list<std::pair<int, const char*>> names,
                     const char* otherwise = "Unknown")
{
    for (const auto& [known, name] : names) {
        if (known == code)
            return name;
    }
    return otherwise;
}

} // namespace

TExif TExif::ReadFromFile(const QString& fileName)
{
    QFile file(fileName);
    return openNamedFile(file) ? fromJpeg(file.read(jpegHeadBytes)) : TExif();
}

TExif TExif::fromJpeg(const QByteArray& jpeg)
{
    constexpr int firstDirectoryPointer = 4;
    constexpr int entriesWhenUncounted = 100;
    TExif exif;
    const auto block = findExifBlock(jpeg);
    if (!block)
        return exif;

    exif.Valid = true;
    const TiffData tiff(*block);
    quint32 shotDirectory = 0;
    for (const auto& entry :
         tiff.directory(tiff.number(firstDirectoryPointer, 4), entriesWhenUncounted)) {
        if (entry.tag == ExifTag::SubDirectory)
            shotDirectory = entry.value;
        readImageEntry(exif, tiff, entry);
    }
    if (shotDirectory) {
        for (const auto& entry : tiff.directory(shotDirectory, 0))
            readShotEntry(exif, tiff, entry);
    }
    return exif;
}

QString TExif::OrientationDesc() const
{
    return describeCode(Orientation, {{1, "Normal"},
                                      {2, "Mirrored"},
                                      {3, "Rotated 180"},
                                      {4, "Rotated 180, mirrored"},
                                      {5, "Rotated 90 left, mirrored"},
                                      {6, "Rotated 90 right"},
                                      {7, "Rotated 90 right, mirrored"},
                                      {8, "Rotated 90 left"}});
}

QString TExif::ExposureProgramDesc() const
{
    return describeCode(ExposureProgram, {{1, "Manual Control"},
                                          {2, "Normal Program"},
                                          {3, "Aperture Priority"},
                                          {4, "Shutter Priority"},
                                          {5, "Creative Program"},
                                          {6, "Action Program"},
                                          {7, "Portrait Mode"},
                                          {8, "Landscape Mode"}});
}

QString TExif::MeteringMethod() const
{
    return describeCode(MeteringMode, {{1, "Average"},
                                       {2, "Center Weighted Average"},
                                       {3, "Spot"},
                                       {4, "Multi Spot"},
                                       {5, "Pattern"},
                                       {6, "Partial"},
                                       {7, "Other"}});
}

QString TExif::LightSourceDesc() const
{
    return describeCode(LightSource, {{1, "Daylight"},
                                      {2, "Flourescent"},
                                      {3, "Tungsten"},
                                      {10, "Flash"},
                                      {17, "Standard Light A"},
                                      {18, "Standard Light B"},
                                      {19, "Standard Light C"},
                                      {20, "D55"},
                                      {21, "D65"},
                                      {22, "D75"},
                                      {255, "Other"}});
}

QString TExif::FlashDesc() const
{
    return describeCode(
        Flash, {{1, "Flash"}, {5, "Flash No Strobe"}, {7, "Flash Strobe"}, {25, "Flash (Auto)"}},
        "No Flash");
}

} // namespace quimbel
