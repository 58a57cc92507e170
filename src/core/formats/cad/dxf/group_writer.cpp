#include "core/formats/cad/dxf/group_writer.h"

#include "core/formats/cad/dxf/groups.h"
#include "core/formats/cad/dxf/text_codes.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace quimbel::cad {

GroupWriter& GroupWriter::word(int groupCode, std::string_view ascii)
{
    code(groupCode);
    bytes_ += ascii;
    bytes_ += binary_ ? std::string_view("\0", 1) : "\r\n";
    return *this;
}

GroupWriter& GroupWriter::text(int groupCode, const QString& text)
{
    QByteArray bytes = since(DxfVersion::R2007) ? text.toUtf8() : toCodePage1252(text);
    // A line break or a null would end the value, and the rest would pass for groups.
    std::replace_if(
        bytes.begin(), bytes.end(), [](uchar byte) { return byte < ' '; }, ' ');
    return word(groupCode, {bytes.constData(), size_t(bytes.size())});
}

GroupWriter& GroupWriter::number(int groupCode, double value)
{
    const ValueType type = valueTypeOf(groupCode);
    if (!std::isfinite(value))
        value = 0;
    if (!binary_) {
        char digits[32];
        const auto written = type == ValueType::Real
                                 ? std::to_chars(digits, std::end(digits), value)
                                 : std::to_chars(digits, std::end(digits), qint64(value));
        return word(groupCode, {digits, written.ptr});
    }
    code(groupCode);
    if (type == ValueType::Real)
        littleEndian(std::bit_cast<quint64>(value), 8);
    else
        littleEndian(quint64(qint64(value)), type == ValueType::Byte    ? 1
                                             : type == ValueType::Int16 ? 2
                                                                        : 4);
    return *this;
}

GroupWriter& GroupWriter::handle(int groupCode, Handle handle)
{
    char digits[8];
    char* first = std::end(digits);
    do
        *--first = "0123456789ABCDEF"[handle % 16];
    while (handle /= 16);
    return word(groupCode, {first, std::end(digits)});
}

GroupWriter& GroupWriter::point2(int xCode, QPointF point)
{
    return number(xCode, point.x()).number(xCode + yCodeOffset, point.y());
}

GroupWriter& GroupWriter::point3(int xCode, QPointF point, double z)
{
    return point2(xCode, point).number(xCode + 2 * yCodeOffset, z);
}

GroupWriter& GroupWriter::record(std::string_view type, Handle own, Handle owner)
{
    return word(0, type).handle(type == "DIMSTYLE" ? 105 : 5, own).handle(330, owner);
}

void GroupWriter::code(int code)
{
    if (binary_)
        return littleEndian(quint64(code), 2);
    char digits[12];
    bytes_.append(code < 10 ? 2 : code < 100 ? 1 : 0, ' ');
    bytes_.append(digits, std::to_chars(digits, std::end(digits), code).ptr);
    bytes_ += "\r\n";
}

void GroupWriter::littleEndian(quint64 value, int size)
{
    for (int byte = 0; byte < size; ++byte)
        bytes_ += char(value >> (8 * byte));
}

} // namespace quimbel::cad
