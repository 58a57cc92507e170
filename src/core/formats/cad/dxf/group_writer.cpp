/*
 * Builds the bytes of a DXF file group by group in bytes_, as text lines or in binary form. Each
 * call writes a code and then its value, and the type that valueTypeOf() gives the code decides
 * how a number is spelled. Points, handles and record heads are made from these basic calls, so
 * the two forms differ only in a few places.
 */
#include "core/formats/cad/dxf/group_writer.h"

#include "core/formats/cad/dxf/groups.h"
#include "core/formats/cad/dxf/text_codes.h"

#include <QStringEncoder>

#include <bit>
#include <charconv>
#include <cmath>

namespace quimbel::cad {

// The value goes in unchanged, so it must hold no control characters; text() is the call that
// replaces them.
GroupWriter& GroupWriter::word(int groupCode, std::string_view ascii)
{
    code(groupCode);
    bytes_ += ascii;
    endValue();
    return *this;
}

GroupWriter& GroupWriter::text(int groupCode, const QString& text)
{
    code(groupCode);
    if (since(DxfVersion::R2007)) {
        appendUtf8(text);
    } else {
        const QByteArray bytes = toCodePage1252(text);
        appendValue({bytes.constData(), size_t(bytes.size())});
    }
    endValue();
    return *this;
}

// Codes of an integer type drop the fraction, so 2.9 becomes 2. Infinities and NaN become 0,
// before any conversion to an integer.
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

// Digits fill the buffer from its end: 26 gives A, then 1, so "1A". Eight places hold any 32-bit
// handle, and testing after the first digit lets 0 come out as "0".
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
    // A DIMSTYLE entry has its handle under 105 in DXF, unlike other records.
    return word(0, type).handle(type == "DIMSTYLE" ? 105 : 5, own).handle(330, owner);
}

void GroupWriter::code(int code)
{
    if (binary_)
        return littleEndian(quint64(code), 2);
    char digits[12];
    // Pads the code to three columns, so 5 has two spaces before it and 62 has one.
    bytes_.append(code < 10 ? 2 : code < 100 ? 1 : 0, ' ');
    bytes_.append(digits, std::to_chars(digits, std::end(digits), code).ptr);
    bytes_ += "\r\n";
}

void GroupWriter::appendValue(std::string_view value)
{
    const size_t start = bytes_.size();
    bytes_ += value;
    blankControls(start);
}

void GroupWriter::appendUtf8(const QString& value)
{
    // Encoded where it goes: a file holds many texts, and a buffer for each would cost.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const size_t start = bytes_.size();
    // Room for the longest possible encoding is made first and cut to the true length afterwards.
    bytes_.resize(start + size_t(utf8.requiredSpace(value.size())));
    const char* end = utf8.appendToBuffer(bytes_.data() + start, value);
    bytes_.resize(size_t(end - bytes_.data()));
    blankControls(start);
}

// Starts at the new value, as the line ends before it must survive. The byte is compared unsigned,
// or the bytes of non-ASCII characters would count as negative and be blanked.
void GroupWriter::blankControls(size_t from)
{
    // A line break or a null would end the value, and the rest would pass for groups.
    std::replace_if(
        bytes_.begin() + qsizetype(from), bytes_.end(), [](uchar byte) { return byte < ' '; }, ' ');
}

void GroupWriter::endValue()
{
    // The explicit length keeps the null, which would otherwise end the string as empty.
    bytes_ += binary_ ? std::string_view("\0", 1) : "\r\n";
}

void GroupWriter::littleEndian(quint64 value, int size)
{
    for (int byte = 0; byte < size; ++byte)
        bytes_ += char(value >> (8 * byte));
}

} // namespace quimbel::cad
