/*
 * Writes sheets as a binary CGM metafile holding a single picture. begin() writes the descriptors
 * and opens the picture, add() draws into it, and end() closes both, so they must be called in
 * that order. The scale found for the first sheet serves the later ones too. Pens, strokes, fills
 * and pictures become elements packed into bytes_, which is passed to the file at the end of each
 * of the three steps.
 */
#include "core/formats/cad/vector/packed_bytes.h"
#include "core/formats/cad/vector/sheet_writers.h"

#include <QIODevice>

namespace quimbel::cad {
namespace {

class CgmWriter : public Plotter, public SheetWriter {
public:
    explicit CgmWriter(QIODevice& file) : file_(file) {}

    void begin(const Sheet& first) override
    {
        constexpr int metric = 1, direct = 1, solid = 1, absolute = 0;
        scale_ = shortCoordinateScale(first, 100);
        const QSize size = (first.size * scale_).toSize();
        // A string starts with its length, so one zero byte is an empty name.
        const Fields noName = Fields().add({0}, 1);
        element(BeginMetafile, noName);
        element(MetafileVersion, Fields().words({1}));
        element(ElementList, Fields().words({1, -1, 1}));
        element(BeginPicture, noName);
        // The factor is the inverse of the coordinate scale: at 100 units to one of the sheet's,
        // it is 0.01. It goes out as the bits of a 32-bit float.
        element(ScalingMode,
                Fields().words({metric}).longs({std::bit_cast<quint32>(float(1 / scale_))}));
        element(ColorSelectionMode, Fields().words({direct}));
        element(LineWidthMode, Fields().words({absolute}));
        element(Extent, Fields().words({0, 0, size.width(), size.height()}));
        element(BackgroundColor, Fields().rgb(qRgb(255, 255, 255)));
        element(BeginPictureBody, {});
        element(InteriorStyle, Fields().words({solid}));
        element(EdgeVisibility, Fields().words({0}));
        flush();
    }

    void add(const Sheet& sheet) override
    {
        plot(sheet, {scale_, true, INT16_MAX});
        flush();
    }

    void end() override
    {
        element(EndPicture, {});
        element(EndMetafile, {});
        flush();
    }

private:
    using Fields = PackedBytes<std::endian::big>;

    /// The class, then seven bits for the number within it.
    enum Element {
        BeginMetafile = 1,
        EndMetafile = 2,
        BeginPicture = 3,
        BeginPictureBody = 4,
        EndPicture = 5,
        MetafileVersion = 1 << 7 | 1,
        ElementList = 1 << 7 | 11,
        ScalingMode = 2 << 7 | 1,
        ColorSelectionMode = 2 << 7 | 2,
        LineWidthMode = 2 << 7 | 3,
        Extent = 2 << 7 | 6,
        BackgroundColor = 2 << 7 | 7,
        Lines = 4 << 7 | 1,
        Polygon = 4 << 7 | 7,
        CellArray = 4 << 7 | 9,
        LineWidth = 5 << 7 | 3,
        LineColor = 5 << 7 | 4,
        InteriorStyle = 5 << 7 | 22,
        FillColor = 5 << 7 | 23,
        EdgeVisibility = 5 << 7 | 30,
    };

    void usePen(const Pen& pen) override
    {
        element(LineWidth, Fields().words({pen.width}));
        element(LineColor, Fields().rgb(pen.color));
    }

    void stroke(const QPolygon& points) override { element(Lines, Fields().points(points, 2)); }

    // Needs at least one loop. For loops A, B and C the corners run through A, B, B's start, C and
    // C's start, then back over B's start to A's start.
    void fill(const QList<QPolygon>& loops, QRgb color) override
    {
        // One polygon, which every reader knows: the way to each loop and back encloses nothing.
        QPolygon joined = loops.front();
        for (qsizetype i = 1; i < loops.size(); ++i)
            joined << loops[i] << loops[i].front();
        for (qsizetype i = loops.size() - 2; i >= 0; --i)
            joined << loops[i].front();
        element(FillColor, Fields().rgb(color));
        element(Polygon, Fields().points(joined, 2));
    }

    /// In bands of rows that each fit in one partition of an element: a reader that stops
    /// reading a cell array early (LibreOffice does) takes the rest of a partitioned one for
    /// elements, and drops whatever follows.
    void picture(const QImage& pixels, const QRect& box) override
    {
        constexpr qsizetype headerBytes = 20; // Three points and four integers.
        // Rows are padded to an even number of bytes: 5 pixels take 15 + 1 = 16, so a band holds
        // (32764 - 20) / 16 = 2046 rows. The minimum of one row below keeps the loop advancing
        // when a single row is longer than a part.
        const qsizetype rowBytes = pixels.width() * 3 + pixels.width() % 2;
        const int bandRows = int(std::max<qsizetype>(1, (longestPart - headerBytes) / rowBytes));
        for (int first = 0; first < pixels.height(); first += bandRows)
            band(pixels, box, first, std::min(first + bandRows, pixels.height()));
    }

    /// Rows `first` to `end` of the picture, the first row at the bottom of `box`.
    void band(const QImage& pixels, const QRect& box, int first, int end)
    {
        constexpr int bitsPerComponent = 8, packed = 1;
        // Neighbouring bands compute their common edge from the same row number, so rounding
        // leaves neither a gap nor an overlap between them.
        const auto yOf = [&](int row) {
            return std::llround(box.bottom() +
                                double(box.top() - box.bottom()) * row / pixels.height());
        };
        const qint64 low = yOf(first), high = yOf(end);
        Fields cells;
        // The first two points are opposite corners and the third ends the first row: cells run
        // from left to right, and rows from low to high.
        cells.words({box.left(), low, box.right(), high, box.right(), low});
        cells.words({pixels.width(), end - first, bitsPerComponent, packed});
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < pixels.width(); ++x)
                cells.rgb(pixels.pixel(x, y));
            if (pixels.width() % 2 != 0)
                cells.add({0}, 1);
        }
        element(CellArray, cells);
    }

    // Even, so that only the last part can need a padding byte, and below 0x8000, which flags that
    // more parts follow.
    static constexpr qsizetype longestPart = 32764;

    void element(Element code, const Fields& fields)
    {
        constexpr qsizetype longForm = 31, morePartsFlag = 0x8000;
        const qsizetype size = fields.bytes.size();
        // The code takes the upper eleven bits and the length the lower five; 31 there announces
        // that length words follow. A line colour of 3 bytes starts with 0x5083: class 5, number
        // 4, length 3.
        bytes_.words({code << 5 | std::min(size, longForm)});
        for (qsizetype at = 0; at < size; at += longestPart) {
            const QByteArray part = fields.bytes.mid(at, longestPart);
            if (size >= longForm)
                bytes_.words({part.size() | (at + longestPart < size ? morePartsFlag : 0)});
            bytes_.raw(part);
        }
        // The padding byte keeps the next element on a word boundary and is not counted in the
        // length.
        if (size % 2 != 0)
            bytes_.add({0}, 1);
    }

    void flush() { file_.write(std::exchange(bytes_.bytes, {})); }

    QIODevice& file_;
    Fields bytes_;
    double scale_ = 1;
};

} // namespace

// The writer holds a reference to the file, which must therefore outlive it.
std::unique_ptr<SheetWriter> cgmWriter(QIODevice& file)
{
    return std::make_unique<CgmWriter>(file);
}

} // namespace quimbel::cad
