/*
 * Splits the bytes of an XLS stream into records and builds such records. The reader joins a
 * record and its continuations into one buffer and remembers the joints, which text() needs. The
 * writer collects fields in a buffer and puts the head before them in bytes().
 */
#include "core/formats/workbook/xls/biff.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QtEndian>

#include <algorithm>

namespace quimbel::biff {
namespace {

constexpr int headSize = 4;
constexpr int wideFlag = 0x01;
constexpr int phoneticFlag = 0x04;
constexpr int richFlag = 0x08;

[[noreturn]] void throwTruncated()
{
    throw Error(tr("Le fichier est tronqué"));
}

} // namespace

RecordReader::RecordReader(const QByteArray& stream, qsizetype& offset)
{
    const auto wordAt = [&](qsizetype at) {
        if (at + 2 > stream.size())
            throwTruncated();
        return qFromLittleEndian<quint16>(stream.constData() + at);
    };
    id_ = Id(wordAt(offset));
    for (;;) {
        const int length = wordAt(offset + 2);
        if (offset + headSize + length > stream.size())
            throwTruncated();
        data_.append(stream.constData() + offset + headSize, length);
        offset += headSize + length;
        if (offset + headSize > stream.size() || wordAt(offset) != continuation)
            break;
        // A record of 8224 bytes with a continuation of 100 ends up as 8324 bytes in data_ and the
        // joint 8224 in joins_.
        joins_.push_back(data_.size());
    }
}

const char* RecordReader::take(qsizetype count)
{
    if (count > remaining())
        throwTruncated();
    return data_.constData() + std::exchange(position_, position_ + count);
}

quint64 RecordReader::integer(int size)
{
    const char* bytes = take(size);
    // Works from the last byte to the first: the bytes 34 12 give 0x12, then 0x1234.
    quint64 value = 0;
    while (size-- > 0)
        value = value << 8 | quint8(bytes[size]);
    return value;
}

QString RecordReader::text(int length)
{
    constexpr int runSize = 4;
    int flags = byte();
    // Formatting runs and phonetic data follow the characters, but their sizes come before them,
    // so the sizes are added up here and the data skipped at the end.
    qsizetype trailer = flags & richFlag ? runSize * word() : 0;
    trailer += flags & phoneticFlag ? doubleWord() : 0;

    QString characters;
    auto join = std::lower_bound(joins_.cbegin(), joins_.cend(), position_);
    // The length is tested first, so a text ending exactly at a joint leaves the next byte unread.
    while (characters.size() < length) {
        // A text that runs into a continuation states its width again.
        if (join != joins_.cend() && *join == position_) {
            flags = byte();
            ++join;
        }
        characters += QChar(flags & wideFlag ? word() : byte());
    }
    skip(trailer);
    return characters;
}

RecordWriter& RecordWriter::integer(quint64 value, int size)
{
    for (; size > 0; --size, value >>= 8)
        data_ += char(value);
    return *this;
}

RecordWriter& RecordWriter::zeros(int count)
{
    data_.append(count, '\0');
    return *this;
}

RecordWriter& RecordWriter::text(QStringView text)
{
    byte(wideFlag);
    for (const QChar character : text)
        word(character.unicode());
    return *this;
}

QByteArray RecordWriter::bytes() const
{
    // The length field has 16 bits and nothing is split here, so callers must keep the data short
    // enough.
    return RecordWriter(id_).word(id_).word(int(data_.size())).data_ + data_;
}

} // namespace quimbel::biff
