/*
 * Converts the strings of DXF files to plain text and back, in two layers. fromCodePage and
 * toCodePage1252 deal with bytes and characters, the encoders and decoders with formatting codes,
 * where underline and overline become flags of the whole Lettering. The decoders walk along the
 * string: each helper appends what the rest starts with and returns the length it used, which the
 * loop adds to its position. They append to the text that the Lettering already holds.
 */
#include "core/formats/cad/dxf/text_codes.h"

#include "core/foundation/files/text_file.h"

#include <QStringDecoder>

#include <iconv.h>
#include <optional>

namespace quimbel::cad {
namespace {

constexpr QStringView unicodeEscape = u"\\U+";
constexpr int unicodeDigits = 4;

std::optional<QString> decodeWithIconv(QByteArrayView bytes, const QByteArray& charset)
{
    const iconv_t converter = iconv_open("UTF-8", charset.constData());
    if (converter == iconv_t(-1))
        return std::nullopt;
    // iconv wants a pointer to mutable input, hence the copy. A character takes at most four bytes
    // of UTF-8, which sets the size of the output.
    QByteArray input = bytes.toByteArray();
    QByteArray output(input.size() * 4, '\0');
    char* from = input.data();
    char* to = output.data();
    size_t left = size_t(input.size());
    size_t room = size_t(output.size());
    const bool complete = iconv(converter, &from, &left, &to, &room) != size_t(-1);
    iconv(converter, nullptr, nullptr, &to, &room); // Some code pages hold a letter back.
    iconv_close(converter);
    if (!complete)
        return std::nullopt;
    return QString::fromUtf8(output.constData(), to - output.constData());
}

/// Makes "%%" and "^", which start codes in both kinds of text, stand for themselves.
QString escapeCommonCodes(QString text)
{
    // Literals, as a converted text would be allocated for every call.
    if (text.contains(u"%%"))
        text.replace('%', QStringLiteral("%%%"));
    return text.replace('^', QStringLiteral("^ "));
}

/// Appends what the code after a "%%" stands for, and returns its length.
qsizetype decodePercent(QStringView code, Lettering& lettering)
{
    // Three digits are a character number, so "%%065" gives "A". Fewer digits, or 000, go on to
    // the letters below.
    bool numeric = false;
    if (const int number = code.left(3).toInt(&numeric);
        numeric && code.size() >= 3 && number > 0) {
        lettering.text += QChar(number);
        return 3;
    }
    // decodeCharacter calls this only with something after the "%%", so front() has a character to
    // return.
    const QChar letter = code.front().toLower();
    if (const qsizetype sign = QStringView(u"cdp%").indexOf(letter); sign >= 0) {
        lettering.text += QStringView(u"Ø°±%")[sign];
    } else if (letter == u'u') {
        lettering.underlined = true;
    } else if (letter == u'o') {
        lettering.overlined = true;
    } else if (letter != u'k') {
        // An unknown code keeps its "%%", and the length 0 leaves the letter to be decoded as
        // ordinary text.
        lettering.text += u"%%";
        return 0;
    }
    return 1;
}

std::optional<QChar> escapedCharacter(QStringView text)
{
    // The escape is seven characters long, as in "\U+00B0" for a degree sign. A shorter or
    // malformed one is left to the caller as plain text.
    if (!text.startsWith(unicodeEscape) || text.size() < unicodeEscape.size() + unicodeDigits)
        return std::nullopt;
    bool valid = false;
    const ushort code = text.mid(unicodeEscape.size(), unicodeDigits).toUShort(&valid, 16);
    return valid ? std::optional(QChar(code)) : std::nullopt;
}

/// Appends the character or common code that `rest` starts with, and returns its length.
qsizetype decodeCharacter(QStringView rest, Lettering& lettering)
{
    if (const auto character = escapedCharacter(rest)) {
        lettering.text += *character;
        return unicodeEscape.size() + unicodeDigits;
    }
    if (rest.size() > 2 && rest.startsWith(u"%%"))
        return 2 + decodePercent(rest.mid(2), lettering);
    if (rest.size() > 1 && rest[0] == u'^') {
        // The two strings run in parallel: the position of the character after the caret picks its
        // replacement.
        if (const qsizetype control = QStringView(u" IJ").indexOf(rest[1]); control >= 0) {
            lettering.text += QStringView(u"^ \n")[control];
            return 2;
        }
    }
    lettering.text += rest.front();
    return 1;
}

/// The same for a multi-line code: a backslash and at least one more character.
qsizetype decodeFormatting(QStringView rest, Lettering& lettering)
{
    const QChar code = rest[1];
    if (QStringView(u"AaCcFfHhQqTtWwpS").contains(code)) {
        // These codes carry a value up to a semicolon, so "\H2.5;" disappears whole while "\S1#2;"
        // leaves "1/2".
        const qsizetype semicolon = rest.indexOf(u';');
        const qsizetype end = semicolon < 0 ? rest.size() : semicolon;
        if (code == u'S') // A stacked fraction goes on one line.
            lettering.text += rest.mid(2, end - 2).toString().replace('#', '/').replace('^', ' ');
        // Without a semicolon this is one more than what is left, which still ends the loop in
        // decodeMultiLine.
        return end + 1;
    }
    // A character without a meaning of its own stands for itself, so an escaped backslash or brace
    // comes out bare.
    if (QStringView(u"PNX").contains(code))
        lettering.text += u'\n';
    else if (code == u'~')
        lettering.text += QChar::Nbsp;
    else if (code == u'L')
        lettering.underlined = true;
    else if (code == u'O')
        lettering.overlined = true;
    else if (!QStringView(u"loKk").contains(code))
        lettering.text += code;
    return 2;
}

} // namespace

QString fromCodePage(QByteArrayView bytes, const QByteArray& codePage)
{
    // Many programs write UTF-8 whatever they declare, and other encodings hardly ever pass for it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    if (const QString text = utf8(bytes); !utf8.hasError())
        return text;

    // "ANSI_1251" becomes "CP1251" and "DOS850" becomes "CP850". Other names reach iconv in upper
    // case but otherwise unchanged.
    QByteArray charset = codePage.toUpper();
    charset.replace("ANSI_", "CP").replace("DOS", "CP");
    if (const auto text = decodeWithIconv(bytes, charset.isEmpty() ? "CP1252" : charset))
        return *text;
    // Latin-1 has a character for each byte, so this last resort cannot fail.
    return QString::fromLatin1(bytes);
}

QByteArray toCodePage1252(const QString& text)
{
    QByteArray bytes;
    for (const QChar character : text) {
        if (character.unicode() <= 0xFF) {
            bytes += character.toLatin1();
            continue;
        }
        const QByteArray encoded = encodeText(QStringView(&character, 1), TextEncoding::Ansi);
        // A character that does not survive the round trip is spelled in hexadecimal, padded to
        // four digits: U+3A9 becomes "\U+03A9".
        if (decodeText(encoded) == character)
            bytes += encoded;
        else
            bytes += QByteArray("\\U+") + QByteArray::number(character.unicode(), 16)
                                              .toUpper()
                                              .rightJustified(unicodeDigits, '0');
    }
    return bytes;
}

QString withoutUnicodeEscapes(QString text)
{
    // The step past the replaced character keeps a decoded backslash from starting a new escape,
    // so "\U+005CU+00B0" ends as the literal "\U+00B0".
    for (qsizetype at = 0; (at = text.indexOf(unicodeEscape, at)) >= 0; ++at) {
        if (const auto character = escapedCharacter(QStringView(text).mid(at)))
            text.replace(at, unicodeEscape.size() + unicodeDigits, *character);
    }
    return text;
}

QString encodeSingleLine(const Lettering& lettering)
{
    // A literal "\U+" in the text would be read back as an escape, so its backslash is written as
    // an escape itself.
    QString text = escapeCommonCodes(lettering.text)
                       .replace(QStringLiteral("\\U+"), QStringLiteral("\\U+005CU+"));
    if (lettering.underlined)
        text = "%%u" + text + "%%u";
    return lettering.overlined ? "%%o" + text + "%%o" : text;
}

QString encodeMultiLine(const Lettering& lettering)
{
    QString text = escapeCommonCodes(lettering.text);
    const QString paragraph = QStringLiteral("\\P");
    // Backslashes are doubled first, since the later steps add some that must stay single.
    text.replace('\\', QStringLiteral("\\\\"))
        .replace('{', QStringLiteral("\\{"))
        .replace('}', QStringLiteral("\\}"));
    // The pair goes first, or its two halves would make two paragraphs.
    text.replace(QStringLiteral("\r\n"), paragraph)
        .replace('\r', paragraph)
        .replace('\n', paragraph);
    if (lettering.underlined)
        text = "\\L" + text + "\\l";
    return lettering.overlined ? "\\O" + text + "\\o" : text;
}

void decodeSingleLine(const QString& stored, Lettering& lettering)
{
    for (qsizetype at = 0; at < stored.size();)
        at += decodeCharacter(QStringView(stored).mid(at), lettering);
}

void decodeMultiLine(const QString& stored, Lettering& lettering)
{
    // Bare braces only group and are dropped. Unicode escapes are told apart before
    // decodeFormatting, which would take the U for a literal letter. A lone backslash at the end
    // is kept.
    for (qsizetype at = 0; at < stored.size();) {
        const QStringView rest = QStringView(stored).mid(at);
        if (rest[0] == u'{' || rest[0] == u'}')
            ++at;
        else if (rest[0] == u'\\' && rest.size() > 1 && !escapedCharacter(rest))
            at += decodeFormatting(rest, lettering);
        else
            at += decodeCharacter(rest, lettering);
    }
}

} // namespace quimbel::cad
