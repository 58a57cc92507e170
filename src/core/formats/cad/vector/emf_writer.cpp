/*
 * Turns a sheet into an enhanced metafile held in memory. `write` records the mapping and fill
 * mode, then `plot` walks the figures and calls back into the overrides here, which append their
 * records to one body. The header goes in front but is built last, because it states the total
 * size and the number of records. Pen and brush each live in a fixed slot, and the fields that
 * remember what is selected spare repeated records. Nothing resets the body or the count, so a
 * writer serves for one sheet.
 */
#include "core/formats/cad/vector/metafile_records.h"
#include "core/formats/cad/vector/vector_formats.h"

namespace quimbel::cad {
namespace {

class EmfWriter : public Plotter {
public:
    QByteArray write(const Sheet& sheet)
    {
        constexpr int largestCoordinate = 1 << 26, endSize = 20, paletteOffset = 16;
        const QSize size = (sheet.size * unitsPerMillimetre).toSize();
        // Ten units to a pixel: a sheet of 210 x 297 mm spans 21000 x 29700 units and 2100 x 2970
        // pixels.
        const int unitsPerPixel = unitsPerMillimetre / pixelsPerMillimetre;
        pixels_ = size / unitsPerPixel;
        record(SetMapMode, Fields().longs({metafile::anisotropicMapping}));
        record(SetWindowExtent, Fields().longs({size.width(), size.height()}));
        record(SetViewportExtent, Fields().longs({pixels_.width(), pixels_.height()}));
        record(SetFillMode, Fields().longs({metafile::evenOddFill}));
        plot(sheet, {unitsPerMillimetre, false, largestCoordinate});
        // The record repeats its own size as its last field: 8 bytes of type and size and three
        // longs make 20.
        record(End, Fields().longs({0, paletteOffset, endSize}));
        return header(size) + body_.bytes;
    }

private:
    using Fields = metafile::Fields;

    enum Type {
        Header = 1,
        Lines = 4,
        Polygons = 8,
        SetWindowExtent = 9,
        SetViewportExtent = 11,
        End = 14,
        SetMapMode = 17,
        SetFillMode = 19,
        SelectObject = 37,
        CreateBrush = 39,
        DeleteObject = 40,
        StretchBitmap = 81,
        CreatePen = 95,
    };

    static constexpr int unitsPerMillimetre = 100; ///< That of the header's frame too.
    static constexpr int pixelsPerMillimetre = 10; ///< Of the device that the file describes.
    // Slot 0 belongs to the metafile itself, so two objects need a count of three.
    static constexpr qint64 penSlot = 1, brushSlot = 2, slotCount = 3;
    // The high bit marks stock objects, which take no slot and are never deleted.
    static constexpr qint64 nullBrush = 0x80000005, nullPen = 0x80000008;

    QByteArray header(QSize size) const
    {
        constexpr qint64 headerSize = 88, signature = 0x464D4520, version = 0x10000;
        constexpr int deviceWidth = 400, deviceHeight = 300;
        Fields head;
        head.longs({Header, headerSize})
            .raw(bounds().bytes)
            .longs({0, 0, size.width(), size.height()});
        // The one is for the header, which does not pass through `record`. The slot count is a
        // 16-bit field followed by a reserved one, which a little-endian long fills with 3 and 0.
        head.longs({signature, version, headerSize + body_.bytes.size(), records_ + 1, slotCount});
        head.longs(
            {0, 0, 0, deviceWidth * pixelsPerMillimetre, deviceHeight * pixelsPerMillimetre});
        return head.longs({deviceWidth, deviceHeight}).bytes;
    }

    Fields bounds() const
    {
        // Both corners are inclusive, hence the minus one. Drawing records carry the bounds of the
        // whole page, not their own.
        return Fields().longs({0, 0, pixels_.width() - 1, pixels_.height() - 1});
    }

    void usePen(const Pen& pen) override
    {
        constexpr int geometric = 0x10000;
        const int style = geometric | (pen.roundEnds ? 0 : metafile::flatEndsPenStyle);
        // The first pen finds its slot empty; each later one must clear it before it is created
        // there.
        if (std::exchange(hasPen_, true))
            discard(penSlot, nullPen);
        record(CreatePen, Fields().longs({penSlot, 0, 0, 0, 0, style, pen.width, 0,
                                          metafile::colorReference(pen.color), 0, 0}));
        // Matches no pen, so the next `stroke` selects the new one even though its slot number is
        // the same as before.
        selectedPen_ = 0;
    }

    void stroke(const QPolygon& points) override
    {
        selectPen(penSlot);
        record(Lines, bounds().longs({points.size()}).points(points, 4));
    }

    void fill(const QList<QPolygon>& loops, QRgb color) override
    {
        // Without this the areas would be outlined with the pen of the last stroke.
        selectPen(nullPen);
        if (brushColor_ != color) {
            // Asks whether there was a brush at all, not what colour it had.
            if (std::exchange(brushColor_, color))
                discard(brushSlot, nullBrush);
            record(CreateBrush, Fields().longs({brushSlot, 0, metafile::colorReference(color), 0}));
            record(SelectObject, Fields().longs({brushSlot}));
        }
        // The record wants the sizes of all loops before the first point: loops of 5 and 4 points
        // give 5, 4 and then nine points.
        Fields counts;
        QPolygon points;
        for (const QPolygon& loop : loops) {
            counts.longs({loop.size()});
            points << loop;
        }
        record(Polygons,
               bounds().longs({loops.size(), points.size()}).raw(counts.bytes).points(points, 4));
    }

    void picture(const QImage& pixels, const QRect& box) override
    {
        // The bitmap follows 8 bytes of type and size and 18 longs: 8 + 72 = 80. A field added or
        // dropped below shifts it.
        constexpr int bitmapOffset = 80, headerSize = metafile::bitmapHeaderSize;
        const QByteArray bitmap = metafile::bitmapOf(pixels);
        Fields fields = bounds();
        fields.longs({box.left(), box.top(), 0, 0, pixels.width(), pixels.height()});
        fields.longs(
            {bitmapOffset, headerSize, bitmapOffset + headerSize, bitmap.size() - headerSize});
        fields.longs({0, metafile::copySource, box.width(), box.height()});
        record(StretchBitmap, fields.raw(bitmap));
    }

    void selectPen(qint64 pen)
    {
        if (std::exchange(selectedPen_, pen) != pen)
            record(SelectObject, Fields().longs({pen}));
    }

    void discard(qint64 slot, qint64 standIn)
    {
        // An object that is still selected cannot be deleted, so a stock one takes its place
        // first.
        record(SelectObject, Fields().longs({standIn}));
        record(DeleteObject, Fields().longs({slot}));
    }

    void record(Type type, const Fields& fields)
    {
        ++records_;
        // The size counts the type and itself, 8 bytes, and has to be a multiple of four.
        body_.longs({type, 8 + fields.bytes.size()}).raw(fields.bytes);
    }

    Fields body_;
    qint64 records_ = 0;
    QSize pixels_;
    bool hasPen_ = false;
    qint64 selectedPen_ = 0;
    std::optional<QRgb> brushColor_;
};

} // namespace

QByteArray writeEmf(const Sheet& sheet)
{
    return EmfWriter().write(sheet);
}

} // namespace quimbel::cad
