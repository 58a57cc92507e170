#include "core/foundation/files/encoded_text.h"

#include <QStringEncoder>
#include <QtEndian>

#include <array>
#include <cstdlib>
#include <cstring>

namespace quimbel {

namespace {

constexpr qsizetype smallestBuffer = 4096;
/// UTF-8 takes at most three bytes for each unit of UTF-16: a pair of them takes four.
constexpr qsizetype mostUtf8PerUnit = 3;
/// Below it, a unit is ASCII: a byte of its own in UTF-8 and CP1252 alike.
constexpr char16_t firstBeyondAscii = 0x80;
constexpr char16_t firstOfThreeBytes = 0x800;

/// A unit that is no surrogate, in the two or three bytes that UTF-8 gives it.
char* utf8Unit(char* out, char16_t unit)
{
    constexpr unsigned leadOfTwo = 0xC0;
    constexpr unsigned leadOfThree = 0xE0;
    constexpr unsigned follower = 0x80;
    constexpr int bitsPerFollower = 6;
    constexpr unsigned followerBits = 0x3F;
    if (unit < firstOfThreeBytes) {
        *out++ = char(leadOfTwo | unit >> bitsPerFollower);
    } else {
        *out++ = char(leadOfThree | unit >> (2 * bitsPerFollower));
        *out++ = char(follower | (unit >> bitsPerFollower & followerBits));
    }
    *out++ = char(follower | (unit & followerBits));
    return out;
}

} // namespace

void EncodedText::append(QStringView text)
{
    // An empty text may have no address, which the copies below must not be given.
    if (text.isEmpty())
        return;
    if (encoding_ == TextEncoding::Utf8)
        appendUtf8(text);
    else if (encoding_ == TextEncoding::Ansi)
        appendCp1252(text);
    else
        appendUtf16(text);
}

void EncodedText::append(char16_t character)
{
    append(QStringView(&character, 1));
}

void EncodedText::appendAscii(std::string_view text)
{
    const auto count = qsizetype(text.size());
    if (count == 0)
        return;
    if (encoding_ == TextEncoding::Utf8 || encoding_ == TextEncoding::Ansi) {
        makeRoom(count);
        std::memcpy(buffer_.data() + size_, text.data(), text.size());
        size_ += count;
        return;
    }
    std::array<char16_t, 64> wide;
    for (std::size_t done = 0; done < text.size(); done += wide.size()) {
        const std::size_t length = std::min(wide.size(), text.size() - done);
        std::copy_n(text.begin() + done, length, wide.begin());
        appendUtf16(QStringView(wide.data(), qsizetype(length)));
    }
}

void EncodedText::appendDecimal(int value)
{
    // From the end: QString::number would allocate for each of millions of fields.
    std::array<char, 12> digits;
    auto first = digits.end();
    auto magnitude = std::llabs(value);
    do {
        *--first = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = '-';
    appendAscii(std::string_view(first, digits.end()));
}

QByteArray EncodedText::take()
{
    buffer_.resize(size_);
    size_ = 0;
    return std::exchange(buffer_, {});
}

void EncodedText::makeRoom(qsizetype count)
{
    if (buffer_.size() - size_ >= count)
        return;
    buffer_.resize(std::max({2 * buffer_.size(), size_ + count, smallestBuffer}));
}

void EncodedText::appendUtf8(QStringView text)
{
    makeRoom(mostUtf8PerUnit * text.size());
    char* const start = buffer_.data();
    char* out = start + size_;
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    for (; in != end; ++in) {
        if (*in < firstBeyondAscii) {
            *out++ = char(*in);
        } else if (QChar::isSurrogate(*in)) {
            // Pairs, and the replacement of a lone half, are Qt's, as the files have always had.
            const QStringView rest(in, end);
            out = QStringEncoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless)
                      .appendToBuffer(out, rest);
            break;
        } else {
            out = utf8Unit(out, *in);
        }
    }
    size_ = out - start;
}

void EncodedText::appendUtf16(QStringView text)
{
    constexpr qsizetype unitSize = 2;
    makeRoom(unitSize * text.size());
    char* const out = buffer_.data() + size_;
    if (encoding_ == TextEncoding::Utf16)
        qToLittleEndian<char16_t>(text.utf16(), text.size(), out);
    else
        qToBigEndian<char16_t>(text.utf16(), text.size(), out);
    size_ += unitSize * text.size();
}

void EncodedText::appendCp1252(QStringView text)
{
    const auto ascii = std::find_if(text.begin(), text.end(), [](QChar character) {
        return character.unicode() >= firstBeyondAscii;
    });
    const qsizetype plain = ascii - text.begin();
    makeRoom(plain);
    char* out = buffer_.data() + size_;
    for (const QChar character : text.first(plain))
        *out++ = char(character.unicode());
    size_ += plain;
    if (plain == text.size())
        return;
    const QByteArray rest = encodeText(text.sliced(plain), TextEncoding::Ansi);
    makeRoom(rest.size());
    std::memcpy(buffer_.data() + size_, rest.constData(), std::size_t(rest.size()));
    size_ += rest.size();
}

} // namespace quimbel
