#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The records of an XLS stream: an identifier, a length, then little-endian fields.

namespace quimbel::biff {

enum Id : quint16 {
    formula = 0x06,
    endOfFile = 0x0A,
    externalSheets = 0x17,
    definedName = 0x18,
    dateMode = 0x22,
    password = 0x2F,
    font = 0x31,
    continuation = 0x3C,
    workbookWindow = 0x3D,
    codePage = 0x42,
    sheetEntry = 0x85,
    palette = 0x92,
    packedNumbers = 0xBD,
    cellFormat = 0xE0,
    sharedStrings = 0xFC,
    sharedLabel = 0xFD,
    supportingBook = 0x1AE,
    dimensions = 0x200,
    blank = 0x201,
    number = 0x203,
    label = 0x204,
    booleanOrError = 0x205,
    formulaText = 0x207,
    sheetWindow = 0x23E,
    packedNumber = 0x27E,
    numberFormat = 0x41E,
    beginOfFile = 0x809,
};

inline constexpr int version8 = 0x600;
inline constexpr int longestRecord = 8224;
inline constexpr int twipsPerPoint = 20;
inline constexpr int missingFont = 4; ///< No font has this index.
inline constexpr int firstPaletteColor = 8;
inline constexpr int paletteSize = 56;
inline constexpr int italicFlag = 0x02;
inline constexpr int strikeOutFlag = 0x08;
inline constexpr int normalWeight = 400;
inline constexpr int boldWeight = 700;
inline constexpr int cellToken = 0x3A; ///< In a formula, a cell of some sheet.
inline constexpr int rangeToken = 0x3B;

/// Reads one record with its continuations. Reading past its end is an Error.
class RecordReader {
public:
    /// Moves `offset` past the record. The stream must outlive the reader.
    RecordReader(const QByteArray& stream, qsizetype& offset);

    Id id() const { return id_; }
    qsizetype remaining() const { return data_.size() - position_; }

    void skip(qsizetype count) { take(count); }
    int byte() { return int(integer(1)); }
    int word() { return int(integer(2)); }
    quint32 doubleWord() { return quint32(integer(4)); }
    quint64 integer(int size);
    /// What follows the length of a text.
    QString text(int length);

private:
    const char* take(qsizetype count);

    Id id_;
    QByteArray data_;
    QList<qsizetype> joins_; ///< Where each continuation starts.
    qsizetype position_ = 0;
};

class RecordWriter {
public:
    explicit RecordWriter(Id id) : id_(id) {}

    qsizetype size() const { return data_.size(); }

    RecordWriter& byte(int value) { return integer(value, 1); }
    RecordWriter& word(int value) { return integer(value, 2); }
    RecordWriter& doubleWord(qint64 value) { return integer(value, 4); }
    RecordWriter& integer(quint64 value, int size);
    RecordWriter& zeros(int count);
    /// What follows the length of a text.
    RecordWriter& text(QStringView text);

    QByteArray bytes() const;

private:
    Id id_;
    QByteArray data_;
};

} // namespace quimbel::biff
