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
constexpr QStringView cp1252Specials = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

bool isCp1252Special(int code)
{
    return code >= firstCp1252Special && code < firstCp1252Special + cp1252Specials.size();
}

QString fromCp1252(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (isCp1252Special(character.unicode()))
            character = cp1252Specials[character.unicode() - firstCp1252Special];
    }
    return text;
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

QStringConverter::Encoding converterFor(TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return QStringConverter::Utf8;
    return encoding == TextEncoding::Utf16 ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

bool writeAll(QSaveFile& file, QByteArrayView bytes)
{
    return file.write(bytes.data(), bytes.size()) == bytes.size();
}

void replaceFile(const QString& path, auto&& fill)
{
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
        if (bytes.startsWith(byteOrderMark(encoding)))
            return encoding;
    }
    return TextEncoding::Ansi;
}

QString decodeText(QByteArrayView bytes)
{
    const TextEncoding encoding = encodingOf(bytes);
    if (encoding == TextEncoding::Ansi)
        return fromCp1252(bytes);
    return QStringDecoder(converterFor(encoding)).decode(bytes);
}

QString decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Ansi)
        return fromCp1252(bytes);
    // Without a mark, a first U+FEFF is part of the text.
    const auto flags =
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
    return QStringDecoder(converterFor(encoding), flags).decode(bytes);
}

QByteArray encodeText(QStringView text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Ansi)
        return toCp1252(text);
    return QStringEncoder(converterFor(encoding), QStringConverter::Flag::WriteBom).encode(text);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    openForReading(file);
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
