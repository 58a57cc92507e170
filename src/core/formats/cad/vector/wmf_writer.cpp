/*
 * Turns a sheet into a Windows metafile held in memory. `plot` drives the overrides of `Plotter`,
 * and these append records to `body_` through `record`, which also tracks the longest one. The
 * header needs both sizes, so it is built last and put in front. Objects are known by slot number
 * alone, so the class predicts the slots that a reader will assign, and must create, select and
 * delete pens and brushes in step with it.
 */
#include "core/formats/cad/vector/metafile_records.h"
#include "core/formats/cad/vector/vector_formats.h"

#include <QtEndian>

namespace quimbel::cad {
namespace {

class WmfWriter : public Plotter {
public:
    QByteArray write(const Sheet& sheet)
    {
        const int unitsPerInch = int(shortCoordinateScale(sheet, 100) * 25.4);
        // Starts again from the whole number of units per inch, as `plot` does below, so that the
        // extent, the coordinates and the header agree.
        const QSize size = (sheet.size * unitsPerInch / 25.4).toSize();
        record(SetMapMode, Fields().words({metafile::anisotropicMapping}));
        record(SetWindowOrigin, Fields().words({0, 0}));
        record(SetWindowExtent, Fields().words({size.height(), size.width()}));
        record(SetFillMode, Fields().words({metafile::evenOddFill}));
        // Must stay the first object created: that is what puts it in slot 0, where `nullPenSlot`
        // expects it.
        record(CreatePen, Fields().words({metafile::nullPenStyle, 0, 0}).longs({0}));
        plot(sheet, {unitsPerInch / 25.4, false, INT16_MAX});
        record(End, {});
        return header(size, unitsPerInch) + body_.bytes;
    }

private:
    using Fields = metafile::Fields;

    enum Function {
        End = 0,
        SetMapMode = 0x0103,
        SetFillMode = 0x0106,
        SelectObject = 0x012D,
        DeleteObject = 0x01F0,
        SetWindowOrigin = 0x020B,
        SetWindowExtent = 0x020C,
        CreatePen = 0x02FA,
        CreateBrush = 0x02FC,
        Lines = 0x0325,
        Polygons = 0x0538,
        StretchBitmap = 0x0F43,
    };

    /// The null pen, a pen, a brush, and one of them while it is being replaced.
    static constexpr int slotCount = 4;
    static constexpr int nullPenSlot = 0;
    static constexpr qsizetype mostPoints = INT16_MAX;

    QByteArray header(QSize size, int unitsPerInch) const
    {
        constexpr qint64 placeableKey = 0x9AC6CDD7, headerWords = 9, version = 0x0300;
        Fields head;
        head.longs({placeableKey})
            .words({0, 0, 0, size.width(), size.height(), unitsPerInch, 0, 0});
        quint16 checksum = 0;
        // XOR of the ten 16-bit words written so far, which is why the checksum is appended only
        // afterwards.
        for (qsizetype at = 0; at < head.bytes.size(); at += 2)
            checksum ^= qFromLittleEndian<quint16>(head.bytes.constData() + at);
        head.words({checksum, 1, headerWords, version})
            .longs({headerWords + body_.bytes.size() / 2});
        return head.words({slotCount}).longs({longestRecord_}).words({0}).bytes;
    }

    void usePen(const Pen& pen) override
    {
        Fields fields;
        fields.words({pen.roundEnds ? 0 : metafile::flatEndsPenStyle, pen.width, 0});
        replace(penSlot_, CreatePen, fields.longs({metafile::colorReference(pen.color)}));
        outlined_ = true;
    }

    void stroke(const QPolygon& points) override
    {
        outline(true);
        // Pieces share an end point, so the line has no gap: 40000 points give points 0 to 32766,
        // then 32766 to 39999. A lone last point starts no piece.
        for (qsizetype at = 0; at + 1 < points.size(); at += mostPoints - 1) {
            const QPolygon part = points.mid(at, mostPoints);
            record(Lines, Fields().words({part.size()}).points(part, 2));
        }
    }

    void fill(const QList<QPolygon>& loops, QRgb color) override
    {
        outline(false);
        // The slot test covers the first fill, whose colour may equal the initial `brushColor_`.
        if (std::exchange(brushColor_, color) != color || brushSlot_ < 0)
            replace(brushSlot_, CreateBrush,
                    Fields().words({0}).longs({metafile::colorReference(color)}).words({0}));
        Fields counts, points;
        for (const QPolygon& loop : loops.mid(0, mostPoints)) {
            // Splitting a loop could change the filled area, so it is thinned instead: 70000
            // points give a stride of 3 and 23334 points kept.
            const qsizetype stride = (loop.size() + mostPoints - 1) / mostPoints;
            counts.words({(loop.size() + stride - 1) / stride});
            for (qsizetype i = 0; i < loop.size(); i += stride)
                points.words({loop[i].x(), loop[i].y()});
        }
        record(Polygons,
               Fields().words({counts.bytes.size() / 2}).raw(counts.bytes).raw(points.bytes));
    }

    void picture(const QImage& pixels, const QRect& box) override
    {
        Fields fields;
        fields.longs({metafile::copySource}).words({0, pixels.height(), pixels.width(), 0, 0});
        fields.words({box.height(), box.width(), box.top(), box.left()});
        record(StretchBitmap, fields.raw(metafile::bitmapOf(pixels)));
    }

    void outline(bool wanted)
    {
        if (std::exchange(outlined_, wanted) != wanted)
            record(SelectObject, Fields().words({wanted ? penSlot_ : nullPenSlot}));
    }

    /// A new object takes the lowest free slot.
    void replace(int& slot, Function create, const Fields& fields)
    {
        // The old object is deleted only after the new one is selected, so its slot is still taken
        // here: with the pen in 1 and the brush in 2, a new pen goes to 3 and then frees 1.
        int free = nullPenSlot + 1;
        while (free == penSlot_ || free == brushSlot_)
            ++free;
        record(create, fields);
        record(SelectObject, Fields().words({free}));
        if (const int old = std::exchange(slot, free); old >= 0)
            record(DeleteObject, Fields().words({old}));
    }

    void record(Function function, const Fields& fields)
    {
        // The three extra words are the size itself, as a long, and the function number.
        const qint64 words = 3 + fields.bytes.size() / 2;
        longestRecord_ = std::max(longestRecord_, words);
        body_.longs({words}).words({function}).raw(fields.bytes);
    }

    Fields body_;
    qint64 longestRecord_ = 0;
    int penSlot_ = -1, brushSlot_ = -1;
    QRgb brushColor_ = 0;
    // Starts true so that a fill before any pen still selects the null pen.
    bool outlined_ = true;
};

} // namespace

QByteArray writeWmf(const Sheet& sheet)
{
    return WmfWriter().write(sheet);
}

} // namespace quimbel::cad
