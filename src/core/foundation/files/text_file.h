#pragma once

#include <QByteArray>
#include <QStringEncoder>
#include <QStringList>

#include <functional>

class QFile;
class QIODevice;

namespace quimbel {

class Error;

/// All but `Ansi` (CP1252) start with a byte-order mark.
enum class TextEncoding { Ansi, Utf8, Utf16, Utf16BigEndian };

/// What starts a file in that encoding; nothing for `Ansi`.
QByteArrayView byteOrderMark(TextEncoding encoding);
TextEncoding encodingOf(QByteArrayView bytes);
QString decodeText(QByteArrayView bytes);
/// Bytes in that encoding, without a byte-order mark.
QString decodeText(QByteArrayView bytes, TextEncoding encoding);
/// As above, into a string whose room is used again, for texts decoded one after the other.
void decodeText(QByteArrayView bytes, TextEncoding encoding, QString& into);
QByteArray encodeText(QStringView text, TextEncoding encoding);

/// Encodes a text handed over in pieces as `encodeText` encodes the whole: the byte-order mark
/// comes once, before the first piece. A long text is then never copied nor encoded whole.
class PieceEncoder {
public:
    explicit PieceEncoder(TextEncoding encoding);
    QByteArray encode(QStringView piece);

private:
    TextEncoding encoding_;
    QStringEncoder encoder_;
};

/// The functions below throw an Error that names the file.
QByteArray readFile(const QString& path);
/// Opens a regular file for reading.
void openForReading(QFile& file);
QString readTextFile(const QString& path);
TextEncoding EncodageFichier(const QString& path);

/// Leaves either the whole old file or the whole new one, whenever the machine stops.
void writeFileAtomically(const QString& path, QByteArrayView bytes);
/// As above, with what `fill` writes, piece by piece; it returns false when a write fails.
void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& fill);
/// The failure to save `path`, for `reason`.
Error cannotSave(const QString& path, const QString& reason);
void writeTextFile(const QString& path, QStringView text, TextEncoding encoding);

} // namespace quimbel
