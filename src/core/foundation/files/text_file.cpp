/*
 * Converts between bytes and text in CP1252, UTF-8 and both orders of UTF-16, and reads and writes
 * whole files. On reading, the byte-order mark chooses the encoding, and its absence means CP1252.
 * Writing encodes first, or lets a callback produce the bytes, then goes through replaceFile,
 * which puts the new file in place only after each step has succeeded. CP1252 has its own
 * conversions here; the other encodings use Qt's converters, with a faster path for simple UTF-8.
 */
#include "core/foundation/files/text_file.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>

namespace quimbel {

namespace {

/// CP1252 is Latin-1 but for these 32 codes.
constexpr int firstCp1252Special = 0x80;
// The position is the code less 0x80. The five codes that CP1252 leaves undefined stand for
// themselves, which keeps the positions right and lets those bytes survive a round trip.
constexpr QStringView cp1252Specials = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

bool isCp1252Special(int code)
{
    return code >= firstCp1252Special && code < firstCp1252Special + cp1252Specials.size();
}

void fromCp1252(QByteArrayView bytes, QString& into)
{
    // One byte gives exactly one character, so the size is final.
    into.resize(bytes.size());
    QChar* out = into.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = isCp1252Special(code) ? cp1252Specials[code - firstCp1252Special] : QChar(code);
    }
}

QString fromCp1252(QByteArrayView bytes)
{
    QString text;
    fromCp1252(bytes, text);
    return text;
}

/// A text of ASCII and of characters of two bytes, as nearly every line of a document is in UTF-8
/// ("·", accented letters), decoded without the general decoder; false for any other.
bool fromShortUtf8(QByteArrayView bytes, QString& into)
{
    constexpr unsigned firstBeyondAscii = 0x80;
    // 0xC0 and 0xC1 would start a character written longer than it needs, which is invalid.
    constexpr unsigned firstTwoByteLead = 0xC2;
    constexpr unsigned lastTwoByteLead = 0xDF;
    constexpr unsigned leadBits = 0x1F;
    constexpr unsigned trailMask = 0xC0;
    constexpr unsigned trailMark = 0x80;
    constexpr unsigned trailBits = 0x3F;
    constexpr int bitsPerTrail = 6;

    // Characters never outnumber bytes, so this is room enough; the end is cut once the count is
    // known. After a false return `into` holds unfinished text that the caller must overwrite.
    into.resize(bytes.size());
    auto* out = reinterpret_cast<char16_t*>(into.data());
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < firstBeyondAscii) {
            *out++ = lead;
            continue;
        }
        // Longer characters, stray trail bytes and a lead byte with nothing after it are left to
        // the general decoder.
        if (lead < firstTwoByteLead || lead > lastTwoByteLead || at + 1 == bytes.size())
            return false;
        // The lead gives the high five bits and the trail the low six: C3 A9 is 0x03 << 6 | 0x29 =
        // 0xE9, "é".
        const auto trail = static_cast<unsigned char>(bytes[++at]);
        if ((trail & trailMask) != trailMark)
            return false;
        *out++ = char16_t((lead & leadBits) << bitsPerTrail | (trail & trailBits));
    }
    into.resize(out - reinterpret_cast<const char16_t*>(into.constData()));
    return true;
}

QByteArray toCp1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        if (character.unicode() <= 0xFF && !isCp1252Special(character.unicode()))
            bytes += char(character.unicode());
        else if (const qsizetype special = cp1252Specials.indexOf(character); special >= 0)
            bytes += char(firstCp1252Special + special);
        else
            bytes += '?';
    }
    return bytes;
}

// Callers must deal with `Ansi` themselves: here it would fall through to big-endian UTF-16.
QStringConverter::Encoding converterFor(TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return QStringConverter::Utf8;
    return encoding == TextEncoding::Utf16 ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

bool writeAll(QSaveFile& file, QByteArrayView bytes)
{
    // A short write counts as a failure.
    return file.write(bytes.data(), bytes.size()) == bytes.size();
}

void replaceFile(const QString& path, auto&& fill)
{
    // QSaveFile writes to a temporary file and renames it on commit. When a step fails, the
    // exception leaves before that and the old file stays untouched.
    QSaveFile file(path);
    // Qt 6.4 commits even when its last flush fails, so flush here.
    if (!file.open(QIODevice::WriteOnly) || !fill(file) || !file.flush() || !file.commit())
        throw cannotSave(path, file.errorString());
}

} // namespace

void openForReading(QFile& file)
{
    // A device or a pipe named in a document would be read for ever.
    const QFileInfo info(file.fileName());
    // A missing file passes this test, so that the failed opening below reports the system's own
    // reason.
    if (info.exists() && !info.isFile())
        throw Error(tr("\"%1\" n'est pas un fichier.").arg(file.fileName()));
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(tr("Impossible d'ouvrir le fichier \"%1\". %2")
                        .arg(file.fileName(), file.errorString()));
    }
}

QByteArrayView byteOrderMark(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return "\xEF\xBB\xBF";
    case TextEncoding::Utf16:
        return "\xFF\xFE";
    case TextEncoding::Utf16BigEndian:
        return "\xFE\xFF";
    case TextEncoding::Ansi:
        break;
    }
    return {};
}

TextEncoding encodingOf(QByteArrayView bytes)
{
    for (const TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Utf16, TextEncoding::Utf16BigEndian}) {
        // No mark is the beginning of another, so the order of the tests does not matter.
        if (bytes.startsWith(byteOrderMark(encoding)))
            return encoding;
    }
    // UTF-8 without a mark also ends up here and is read as CP1252; a caller that knows better
    // passes the encoding to decodeText.
    return TextEncoding::Ansi;
}

QString decodeText(QByteArrayView bytes)
{
    const TextEncoding encoding = encodingOf(bytes);
    if (encoding == TextEncoding::Ansi)
        return fromCp1252(bytes);
    // With its default flags the decoder drops the mark from the text.
    return QStringDecoder(converterFor(encoding)).decode(bytes);
}

QString decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    QString text;
    decodeText(bytes, encoding, text);
    return text;
}

void decodeText(QByteArrayView bytes, TextEncoding encoding, QString& into)
{
    if (encoding == TextEncoding::Ansi) {
        fromCp1252(bytes, into);
        return;
    }
    if (encoding == TextEncoding::Utf8 && fromShortUtf8(bytes, into))
        return;
    // Without a mark, a first U+FEFF is part of the text.
    const auto flags =
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
    QStringDecoder decoder(converterFor(encoding), flags);
    // requiredSpace is an upper bound; the string is cut to what was really written. Resizing a
    // string that has served before can reuse its memory.
    into.resize(decoder.requiredSpace(bytes.size()));
    const QChar* end = decoder.appendToBuffer(into.data(), bytes);
    into.resize(end - into.constData());
}

QByteArray encodeText(QStringView text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Ansi)
        return toCp1252(text);
    return QStringEncoder(converterFor(encoding), QStringConverter::Flag::WriteBom).encode(text);
}

// The converter is built for `Ansi` too, but encode does not use it in that case.
PieceEncoder::PieceEncoder(TextEncoding encoding)
    : encoding_(encoding), encoder_(converterFor(encoding), QStringConverter::Flag::WriteBom)
{
}

QByteArray PieceEncoder::encode(QStringView piece)
{
    if (encoding_ == TextEncoding::Ansi)
        return toCp1252(piece);
    // The encoder keeps its state between calls, so the mark is written once and a surrogate pair
    // may be split between two pieces. Pieces must therefore come in order, with one PieceEncoder
    // for each text.
    return encoder_.encode(piece);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    openForReading(file);
    // readAll has no failure value of its own: an error can look like an empty or shorter file,
    // hence the test that follows.
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        throw Error(tr("Impossible de lire le fichier \"%1\". %2").arg(path, file.errorString()));
    return bytes;
}

QString readTextFile(const QString& path)
{
    return decodeText(readFile(path));
}

TextEncoding EncodageFichier(const QString& path)
{
    // The UTF-8 mark has three bytes, the others two, so nothing more needs reading. A shorter
    // file is simply compared with what it has.
    constexpr int longestMark = 3;
    QFile file(path);
    openForReading(file);
    return encodingOf(file.read(longestMark));
}

void writeFileAtomically(const QString& path, QByteArrayView bytes)
{
    replaceFile(path, [bytes](QSaveFile& file) { return writeAll(file, bytes); });
}

void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& fill)
{
    // When `fill` returns false nothing is committed, whatever it has already written.
    replaceFile(path, [&fill](QSaveFile& file) { return fill(file); });
}

Error cannotSave(const QString& path, const QString& reason)
{
    return Error(tr("Impossible d'enregistrer le fichier \"%1\". %2").arg(path, reason));
}

void writeTextFile(const QString& path, QStringView text, TextEncoding encoding)
{
    writeFileAtomically(path, encodeText(text, encoding));
}

} // namespace quimbel
