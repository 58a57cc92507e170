/*
 * Builds binary records by appending numbers, colours, points and raw bytes to one array. Numbers
 * of every width pass through `add`, which alone knows the byte order.
 */
#pragma once

#include <QByteArray>
#include <QPolygon>
#include <QRgb>

#include <bit>
#include <initializer_list>

namespace quimbel::cad {

/// The fields of a binary record. Calls chain.
template <std::endian order>
struct PackedBytes {
    QByteArray bytes;

    PackedBytes& words(std::initializer_list<qint64> values) { return add(values, 2); }
    PackedBytes& longs(std::initializer_list<qint64> values) { return add(values, 4); }
    PackedBytes& rgb(QRgb color) { return add({qRed(color), qGreen(color), qBlue(color)}, 1); }

    /// `size` is that of one coordinate.
    PackedBytes& points(const QPolygon& polygon, int size)
    {
        for (const QPoint point : polygon)
            add({point.x(), point.y()}, size);
        return *this;
    }

    PackedBytes& raw(const QByteArray& more)
    {
        bytes += more;
        return *this;
    }

    PackedBytes& add(std::initializer_list<qint64> values, int size)
    {
        for (const qint64 value : values) {
            // Takes one byte per turn: 0x1234 in two bytes becomes 34 12 in little-endian order
            // and 12 34 otherwise. Higher bits are dropped, so values must fit; negative ones come
            // out in two's complement.
            for (int i = 0; i < size; ++i)
                bytes += char(value >> 8 * (order == std::endian::little ? i : size - 1 - i));
        }
        return *this;
    }
};

} // namespace quimbel::cad
