/*
 * Covers the reading of pictures, of their resolution and of Exif data, on small files made by the
 * tests themselves. Exif blocks are written out in hexadecimal in both byte orders, then cut or
 * altered at each position. The rest checks that broken, oversized or special files are turned
 * down with an Error or an empty result, without a crash or an endless wait.
 */
#include "core/formats/image/exif.h"
#include "core/formats/image/picture.h"
#include "core/formats/image/resolution.h"
#include "core/foundation/error.h"
#include "core/foundation/files/named_file.h"
#include "support/foundation/test_environment.h"
#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace quimbel {

namespace {

// The file is closed, and its bytes flushed, when the local object goes at the return, so the
// caller can read the path at once.
QString fileHolding(const QString& name, const QByteArray& bytes)
{
    QFile file(test::scratchPath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

// Wraps a TIFF block in the start of a JPEG: the start marker, a JFIF segment without a unit of
// density, then the Exif segment. Its length counts its own 2 bytes and the 6 of the Exif mark,
// hence the 8. Only the low byte is computed, so the block may hold at most 247 bytes.
QByteArray jpegWithExif(const QByteArray& tiffHex)
{
    const QByteArray tiff = QByteArray::fromHex(tiffHex);
    // The length is given because the zero bytes would otherwise end the text after "Exif".
    return QByteArray::fromHex("ffd8 ffe0 0010 4a46494600 0101 00 0001 0001 0000 ffe1 00") +
           char(tiff.size() + 8) + QByteArray("Exif\0\0", 6) + tiff;
}

// Make, orientation, horizontal resolution and a sub-directory: an F-number over 0, and the ISO.
const QByteArray bigEndianExif =
    jpegWithExif("4d4d 002a 00000008 0004"
                 "010f 0002 00000003 41620000  0112 0003 00000001 00060000"
                 "011a 0005 00000001 0000003a  8769 0004 00000001 0000004a"
                 "0000012c 00000001  0000001c 00000000"
                 "0002  829d 0005 00000001 00000042  8827 0003 00000001 01900000");
// The same directory with the bytes of each number turned round: 0000012c and 2c010000 are both
// 300. The letters of the make keep their order, since text has none to swap.
const QByteArray littleEndianExif =
    jpegWithExif("4949 2a00 08000000 0400"
                 "0f01 0200 03000000 41620000  1201 0300 01000000 06000000"
                 "1a01 0500 01000000 3a000000  6987 0400 01000000 4a000000"
                 "2c010000 01000000  1c000000 00000000"
                 "0200  9d82 0500 01000000 42000000  2788 0300 01000000 90010000");

} // namespace

TEST(Exif, ReadsBothByteOrders)
{
    for (const QByteArray& jpeg : {bigEndianExif, littleEndianExif}) {
        const TExif exif = TExif::fromJpeg(jpeg);
        EXPECT_EQ(exif.Make, "Ab");
        EXPECT_EQ(exif.OrientationDesc(), "Rotated 90 right");
        EXPECT_EQ(exif.ISO, 400);
        // The F-number is stored as 28 over 0, and the division must be left undone, giving an
        // empty text.
        EXPECT_EQ(exif.Fstops, "");
        // The block has no vertical resolution, so the screen's takes its place.
        EXPECT_EQ(DPI_JPG(fileHolding("a.jpg", jpeg)), (Resolution{300, DPI_Ecran().x}));
    }
}

TEST(Exif, StaysInsideDamagedData)
{
    // Cut at any length, the block gives the whole 300 or nothing, not a number read in part. The
    // second check sets one byte at a time to 0xFF; in the length of the make this turns 3 into
    // more than four thousand million, and the text must still stay short.
    for (int at = 0; at < bigEndianExif.size(); ++at) {
        const quint32 resolution = TExif::fromJpeg(bigEndianExif.left(at)).XResolution;
        EXPECT_TRUE(resolution == 0 || resolution == 300) << at;
        EXPECT_LT(TExif::fromJpeg(QByteArray(bigEndianExif).replace(at, 1, "\xFF")).Make.size(),
                  256);
    }
}

TEST(Resolution, ComesFromTheFileOrNotAtAll)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Dots per metre times 0.0254 gives dots per inch: 11811 becomes 299.9994, rounded to 300, and
    // 3780 becomes 96.012, rounded to 96.
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(3780);
    for (const char* name : {"a.png", "a.bmp", "a.jpg"})
        ASSERT_TRUE(image.save(test::scratchPath(name)));
    EXPECT_EQ(resolutionOf(test::scratchPath("a.png")), (Resolution{300, 96}));
    // For a BMP the horizontal figure answers for both directions.
    EXPECT_EQ(resolutionOf(test::scratchPath("a.bmp")), (Resolution{300, 300}));
    EXPECT_EQ(resolutionOf(test::scratchPath("a.jpg")), std::nullopt);
    // The two letters are the right signature, but the file ends before any header.
    EXPECT_EQ(resolutionOf(fileHolding("short.bmp", "BM")), std::nullopt);
}

TEST(Picture, SvgIsMeasuredAndDrawn)
{
    // The suffix in capitals must be recognised too.
    const Picture picture = Picture::load(fileHolding(
        "a.SVG", R"(<svg width="30" height="10"><rect width="15" height="10" fill="red"/></svg>)"));
    EXPECT_EQ(picture.size(), QSize(30, 10));
    // Drawn at twice its size, the red half covers x from 0 to 29. The point at 10 is therefore
    // red, and the one at 50 keeps the transparent background.
    const QImage drawn = picture.toImage({60, 20});
    EXPECT_EQ(drawn.pixelColor(10, 10), Qt::red);
    EXPECT_EQ(drawn.pixelColor(50, 10).alpha(), 0);
}

TEST(Picture, HostileFilesAreRefusedByName)
{
    // The BMP header announces 16000 by 16000 points of 32 bits, about a thousand million bytes,
    // with only 64 behind it. The others hold a bare signature, a foreign format or nothing.
    const std::pair<const char*, QByteArray> files[] = {
        {"cut.png", "\x89PNG\r\n\x1a\n"},
        {"foreign.svg", "%PDF-1.4"},
        {"empty.jpg", ""},
        {"huge.bmp",
         QByteArray::fromHex("424d 00000000 00000000 36000000 28000000 803e0000 803e0000"
                             "0100 2000") +
             QByteArray(64, 0)},
    };
    for (const auto& [name, bytes] : files) {
        try {
            Picture::load(fileHolding(name, bytes));
            ADD_FAILURE() << name;
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(name));
        }
    }
}

TEST(Picture, ADeviceAPipeOrAFolderNamedAsAPictureIsNotFoundAndNeverWaitedFor)
{
    // Opening a pipe that nobody writes to, or reading a device, would never end.
    const QString pipe = test::scratchPath("tuyau.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString device = test::scratchPath("zéro.jpg");
    // The device is reached through a link, so the check has to look at the target and not at the
    // link.
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    const QString folder = test::scratchPath("dossier.bmp");
    QDir().mkpath(folder);

    // The four readers refuse in their own ways: the first two throw, the last two answer with an
    // empty result or a cleared Valid.
    for (const QString& path : {pipe, device, folder}) {
        EXPECT_THROW(Picture::load(path), Error) << path.toStdString();
        EXPECT_THROW(readNamedFile(path), Error);
        EXPECT_FALSE(DPI_PNG(path));
        EXPECT_FALSE(TExif::ReadFromFile(path).Valid);
    }

    const QString large = fileHolding("grande.svg", QByteArray(2048, ' '));
    // The bound is inclusive: 2048 bytes pass under 2048 and fail under 2047.
    EXPECT_EQ(readNamedFile(large, 2048).size(), 2048);
    try {
        readNamedFile(large, 2047);
        ADD_FAILURE() << "a file past the bound is read";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains("dépasse la taille admise"));
    }
}

} // namespace quimbel
