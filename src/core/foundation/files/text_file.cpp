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

TextEncoding encodingOf(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return TextEncoding::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return TextEncoding::Utf16;
    if (bytes.startsWith("\xFE\xFF"))
        return TextEncoding::Utf16BigEndian;
    return TextEncoding::Ansi;
}

QString decodeText(QByteArrayView bytes)
{
    const TextEncoding encoding = encodingOf(bytes);
    if (encoding == TextEncoding::Ansi)
        return fromCp1252(bytes);
    return QStringDecoder(converterFor(encoding)).decode(bytes);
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

void writeTextPieces(const QString& path, const QStringList& pieces, TextEncoding encoding)
{
    if (encoding == TextEncoding::Ansi)
        return writeTextFile(path, pieces.join(QString()), encoding);
    QStringEncoder encode(converterFor(encoding), QStringConverter::Flag::WriteBom);
    replaceFile(path, [&](QSaveFile& file) {
        return std::ranges::all_of(pieces, [&](const QString& piece) {
            return writeAll(file, QByteArray(encode(piece)));
        });
    });
}

void writeTextFile(const QString& path, QStringView text, TextEncoding encoding)
{
    writeFileAtomically(path, encodeText(text, encoding));
}

} // namespace quimbel
