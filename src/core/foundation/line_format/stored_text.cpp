/*
 * Gives access by position to the text of a document, held in one of three ways: decoded UTF-16,
 * the file's bytes in memory, or windows onto a large file. Positions count units of the stored
 * form, from after the byte-order mark, so a position in UTF-8 is a byte and not a character.
 * Searches, comparisons and hashes work on the stored form, and decode() makes a QString only of
 * the range asked for. Keys must first pass through encode(), to be compared in the same form.
 */
#include "core/foundation/line_format/stored_text.h"

#include "core/foundation/files/text_file.h"
#include "core/foundation/line_format/syntax.h"

#include <QHashFunctions>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace quimbel {

namespace {

constexpr char cp1252HeadMark = '\xA4';
constexpr QByteArrayView utf8HeadMark = "\xC2\xA4";
/// The most bytes that a decoder keeps back, waiting for the rest of a character.
constexpr qsizetype longestHeldBack = 3;
/// Enough for most lines, read backwards from the end.
constexpr qsizetype usualLineLength = 256;
/// A line that runs past what is at hand is asked for again, that many times as long.
constexpr qsizetype lineLengthGrowth = 4;
constexpr qsizetype longestMark = 3;

bool isBreak(char16_t unit)
{
    return unit == u'\r' || unit == u'\n';
}

bool isBreakByte(char byte)
{
    return byte == '\r' || byte == '\n';
}

// A decoder object holds back an unfinished character at the end instead of replacing it;
// dropHeldBackEnd() relies on this difference.
QString decodeWhole(QByteArrayView bytes)
{
    return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)
        .decode(bytes);
}

} // namespace

StoredText::StoredText(QString text)
    : units_(Units::utf16), size_(text.size()), text_(std::move(text))
{
}

StoredText::StoredText(QByteArray bytes, Units units)
    : units_(units), bytes_(std::move(bytes)), size_(bytes_.size())
{
}

StoredText::StoredText(std::unique_ptr<FileWindows> windows, qsizetype skipped, Units units)
    : units_(units), windows_(std::move(windows)), skipped_(skipped),
      size_(windows_->size() - skipped)
{
}

// UTF-16 files are decoded whole whatever their size. Others stay as bytes, in memory up to
// `largestWholeFile` and behind windows beyond it, with the byte-order mark either removed or
// skipped by an offset.
StoredText StoredText::fromFile(const QString& path, FileReading reading)
{
    auto windows = std::make_unique<FileWindows>(path, reading.windowSize);
    const TextEncoding encoding =
        encodingOf(windows->bytes(0, longestMark).first(std::min(longestMark, windows->size())));
    if (encoding == TextEncoding::Utf16 || encoding == TextEncoding::Utf16BigEndian)
        return StoredText(decodeText(readFile(path)));
    const Units units = encoding == TextEncoding::Ansi ? Units::cp1252 : Units::utf8;
    const qsizetype mark = byteOrderMark(encoding).size();
    StoredText text = windows->size() > reading.largestWholeFile
                          ? StoredText(std::move(windows), mark, units)
                          : StoredText(readFile(path).remove(0, mark), units);
    if (units == Units::utf8)
        text.dropHeldBackEnd();
    return text;
}

QByteArrayView StoredText::bytes(qsizetype start, qsizetype length) const
{
    length = std::min(length, size_ - start);
    const QByteArrayView found =
        windows_ ? windows_->bytes(skipped_ + start, length) : QByteArrayView(bytes_).sliced(start);
    // Cut once more, since the view can run past the end of the text when dropHeldBackEnd() has
    // lowered `size_`. Callers still get more than `length` at times, and cut with first() when
    // they need an exact range.
    return found.first(std::min(found.size(), size_ - start));
}

qsizetype StoredText::lastLineStart() const
{
    for (qsizetype from = size_; from > 0;) {
        const qsizetype start = std::max<qsizetype>(0, from - usualLineLength);
        const QByteArrayView part = bytes(start, from - start).first(from - start);
        const auto lastBreak = std::find_if(part.crbegin(), part.crend(), isBreakByte);
        // The distance to crend() is the offset just after the break: a break at offset 9 of a
        // part that starts at 1000 gives 1010. A text that ends with a break gives its own size,
        // for an empty last line.
        if (lastBreak != part.crend())
            return start + (part.crend() - lastBreak);
        from = start;
    }
    return 0;
}

void StoredText::dropHeldBackEnd()
{
    // Decoding the whole file left out an unfinished character at its very end, where a line on
    // its own shows a replacement character: the stored text ends before it.
    const qsizetype start = lastLineStart();
    const QByteArrayView last = bytes(start, size_ - start);
    const QString whole = decodeWhole(last);
    if (whole == decodeText(last, TextEncoding::Utf8))
        return;
    // Tries the shortest cut first. A line that ends with two bytes of a three-byte character
    // matches at 2, and the text becomes two bytes shorter.
    for (qsizetype held = 1; held <= std::min(longestHeldBack, last.size()); ++held) {
        if (decodeText(last.chopped(held), TextEncoding::Utf8) == whole) {
            size_ -= held;
            // Changes nothing for a text behind windows, whose `bytes_` is empty; there `size_`
            // alone marks the end.
            bytes_.truncate(size_);
            return;
        }
    }
}

// Gives the position of the first break from `start` on, or the size of the text if none follows.
qsizetype StoredText::lineEnd(qsizetype start) const
{
    if (units_ == Units::utf16) {
        const auto* units = reinterpret_cast<const char16_t*>(text_.utf16());
        return std::find_if(units + start, units + size_, isBreak) - units;
    }
    // What is at hand first: the rest of the window that holds the start.
    for (qsizetype length = 1;;) {
        const QByteArrayView line = bytes(start, length);
        const auto end = std::find_if(line.begin(), line.end(), isBreakByte);
        if (end != line.end() || start + line.size() == size_)
            return start + (end - line.begin());
        // If 100 bytes were at hand without a break, 400 are asked for next, which makes the
        // window refill from `start`. The search then begins again at `start`, as the earlier view
        // is no longer valid.
        length = line.size() * lineLengthGrowth;
    }
}

bool StoredText::isLineBreak(qsizetype position) const
{
    if (units_ == Units::utf16)
        return isBreak(text_.utf16()[position]);
    return isBreakByte(bytes(position, 1).front());
}

// `position` must be that of a break. "\r\n" counts as one break of two units, and a lone "\r" or
// "\n" as one of a single unit.
qsizetype StoredText::lineBreakLength(qsizetype position) const
{
    if (position + 1 >= size_)
        return 1;
    if (units_ == Units::utf16)
        return text_.sliced(position, 2) == u"\r\n" ? 2 : 1;
    return bytes(position, 2).startsWith("\r\n") ? 2 : 1;
}

QString StoredText::decode(qsizetype start, qsizetype end) const
{
    if (units_ == Units::utf16)
        return text_.sliced(start, end - start);
    QString text;
    decode(start, end, text);
    return text;
}

void StoredText::decode(qsizetype start, qsizetype end, QString& into) const
{
    if (units_ == Units::utf16) {
        // Resizing to zero, unlike clear(), keeps the room already allocated for the next line.
        into.resize(0);
        into.append(QStringView(text_).sliced(start, end - start));
        return;
    }
    const QByteArrayView line = bytes(start, end - start).first(end - start);
    decodeText(line, units_ == Units::utf8 ? TextEncoding::Utf8 : TextEncoding::Ansi, into);
}

// A line made of one lone mark is framed, since the same mark serves as first and last;
// headKeyOf() allows for it.
bool StoredText::isFramed(qsizetype start, qsizetype end) const
{
    if (end <= start)
        return false;
    if (units_ == Units::utf16)
        return text_[start] == headMark && text_[end - 1] == headMark;
    const QByteArrayView line = bytes(start, end - start).first(end - start);
    if (units_ == Units::cp1252)
        return line.front() == cp1252HeadMark && line.back() == cp1252HeadMark;
    return line.startsWith(utf8HeadMark) && line.endsWith(utf8HeadMark);
}

// Gives nothing when the text cannot be written in the stored encoding, which the round trip
// through encode and decode reveals. A Greek letter in a cp1252 document is such a case: no line
// there can hold that key, and a substitute character must not match by chance.
std::optional<EncodedKey> StoredText::encode(QStringView text) const
{
    const auto held = [](QByteArrayView bytes) {
        EncodedKey encoded;
        encoded.append(bytes.data(), bytes.size());
        return encoded;
    };
    // Keys are nearly always ASCII, which both code pages write as it is.
    const bool ascii = std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < 0x80; });
    if (ascii && units_ != Units::utf16) {
        EncodedKey encoded(text.size());
        std::ranges::transform(text, encoded.begin(),
                               [](QChar unit) { return char(unit.unicode()); });
        return encoded;
    }
    switch (units_) {
    case Units::cp1252: {
        const QByteArray encoded = encodeText(text, TextEncoding::Ansi);
        return decodeText(encoded, TextEncoding::Ansi) == text ? std::optional(held(encoded))
                                                               : std::nullopt;
    }
    case Units::utf8: {
        const QByteArray encoded = text.toUtf8();
        return QString::fromUtf8(encoded) == text ? std::optional(held(encoded)) : std::nullopt;
    }
    case Units::utf16:
        break;
    }
    return held(QByteArrayView(reinterpret_cast<const char*>(text.utf16()),
                               text.size() * qsizetype(sizeof(char16_t))));
}

// The mark ¤ is two bytes in both UTF-8 and UTF-16, but two units in the first and one in the
// second.
qsizetype StoredText::unitsOf(QByteArrayView encoded) const
{
    return units_ == Units::utf16 ? encoded.size() / qsizetype(sizeof(char16_t)) : encoded.size();
}

bool StoredText::holds(qsizetype start, QByteArrayView encoded) const
{
    const qsizetype length = unitsOf(encoded);
    // Checked before comparing, so that memcmp never reads beyond the text.
    if (start + length > size_)
        return false;
    if (units_ == Units::utf16)
        return std::memcmp(text_.utf16() + start, encoded.data(), encoded.size()) == 0;
    return bytes(start, length).startsWith(encoded);
}

// Both overloads hash the raw stored bytes, so a key from encode() and the same key found in the
// text give equal hashes. A change to one must be made to the other.
std::size_t StoredText::hash(QByteArrayView encoded)
{
    return qHash(encoded);
}

std::size_t StoredText::hash(qsizetype start, qsizetype end) const
{
    if (units_ == Units::utf16) {
        return hash(QByteArrayView(reinterpret_cast<const char*>(text_.utf16() + start),
                                   (end - start) * qsizetype(sizeof(char16_t))));
    }
    return hash(bytes(start, end - start).first(end - start));
}

qsizetype StoredText::lastIndexOf(QByteArrayView encoded, qsizetype start, qsizetype end) const
{
    qsizetype found = -1;
    if (units_ == Units::utf16) {
        // Compared unit by unit, never across two of them.
        const QStringView sought(reinterpret_cast<const QChar*>(encoded.data()), unitsOf(encoded));
        found = QStringView(text_).sliced(start, end - start).lastIndexOf(sought);
    } else {
        found = bytes(start, end - start).first(end - start).lastIndexOf(encoded);
    }
    // The search ran on a slice; adding `start` turns its result back into a position in the whole
    // text.
    return found < 0 ? -1 : start + found;
}

} // namespace quimbel
