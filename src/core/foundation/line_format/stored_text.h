#pragma once

#include "core/foundation/line_format/file_windows.h"

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>

#include <cstddef>
#include <memory>
#include <optional>

namespace quimbel {

/// A key, or any short text, in the units of a store. Readers look their keys up by the million:
/// a short one is kept without allocating.
using EncodedKey = QVarLengthArray<char, 64>;

/// How a file is read.
struct FileReading {
    /// A file up to this size is read whole; a larger one a window at a time.
    qsizetype largestWholeFile = 16 << 20;
    qsizetype windowSize = FileWindows::usualWindowSize;
    /// A text of at least twice that many units has its lines found in pieces, side by side.
    qsizetype unitsPerPiece = 8 << 20;
};

/// The text of a document as its file holds it: bytes of a single-byte code page or of UTF-8, kept
/// undecoded so that a line is decoded only when a reader asks for it, and for a large file read
/// from it a window at a time; or UTF-16 units, for a file in UTF-16 and for a text that is
/// already decoded. A position counts units of the store.
class StoredText {
public:
    /// Throws an Error that names the file.
    static StoredText fromFile(const QString& path, FileReading reading = {});
    explicit StoredText(QString text);

    qsizetype size() const { return size_; }
    /// Where the line that starts at `start` ends: at its line break or at the end of the text.
    qsizetype lineEnd(qsizetype start) const;
    bool isLineBreak(qsizetype position) const;
    /// The units of the line break there: two for a CR LF, else one.
    qsizetype lineBreakLength(qsizetype position) const;

    QString decode(qsizetype start, qsizetype end) const;
    /// As above, into a string whose room is used again.
    void decode(qsizetype start, qsizetype end, QString& into) const;
    /// Framed by head marks, as a head line is, without decoding it.
    bool isFramed(qsizetype start, qsizetype end) const;

    /// A text in the units of this store, to be compared with `holds`; nothing when no line of
    /// this store can decode to it.
    std::optional<EncodedKey> encode(QStringView text) const;
    /// The units from `start` on are these.
    bool holds(qsizetype start, QByteArrayView encoded) const;
    /// How many units an encoded text spans.
    qsizetype unitsOf(QByteArrayView encoded) const;
    /// Equal for equal units, and for a text and its encoding.
    std::size_t hash(qsizetype start, qsizetype end) const;
    static std::size_t hash(QByteArrayView encoded);
    /// Where the last copy of an encoded text starts between the two positions; -1 without one.
    qsizetype lastIndexOf(QByteArrayView encoded, qsizetype start, qsizetype end) const;

private:
    enum class Units { cp1252, utf8, utf16 };

    StoredText(QByteArray bytes, Units units);
    StoredText(std::unique_ptr<FileWindows> windows, qsizetype skipped, Units units);
    /// At least `length` bytes from `start` on, unless the text ends before; valid until the next
    /// call.
    QByteArrayView bytes(qsizetype start, qsizetype length) const;
    qsizetype lastLineStart() const;
    void dropHeldBackEnd();

    Units units_;
    QByteArray bytes_;
    std::unique_ptr<FileWindows> windows_; ///< For a large file, in place of `bytes_`.
    qsizetype skipped_ = 0;                ///< Of the file, before the text: its byte-order mark.
    qsizetype size_ = 0;
    QString text_;
};

} // namespace quimbel
