#pragma once

#include <QPointF>
#include <QString>

#include <string_view>
#include <vector>

namespace quimbel::cad {

struct Group {
    int code = 0;
    std::string_view text; ///< Within the file's bytes.
    double number = 0;     ///< Always finite.

    int integer() const;
};

/// The groups from one code 0 to the next: an entity, a table entry, a section's head.
struct Record {
    std::string_view type;
    std::vector<Group> groups;
    QByteArray codePage;

    /// These take the first group of that code.
    const Group* find(int code) const;
    double real(int code, double fallback = 0) const;
    int integer(int code, int fallback = 0) const;
    QPointF point(int xCode) const;
    /// With its escapes, for the decoders of texts.
    QString stored(int code) const;
    QString name(int code) const;

    QString decode(std::string_view text) const;
};

/// Cuts a text or binary DXF file into records. Throws an Error when it is neither.
class RecordReader {
public:
    explicit RecordReader(const QByteArray& bytes);

    /// Moves to the next record; false at the end of the bytes.
    bool next();
    const Record& record() const { return record_; }
    void setCodePage(const QByteArray& codePage) { record_.codePage = codePage; }

private:
    bool readGroup(Group& group);
    void readTextGroup(Group& group);
    void readBinaryGroup(Group& group);
    std::string_view takeLine();
    const char* take(size_t count);
    [[noreturn]] void fail() const;

    std::string_view rest_;
    bool binary_ = false;
    bool shortCodes_ = false; ///< Binary files before R13 spend one byte on a code.
    int line_ = 0;
    Group ahead_;
    bool hasAhead_ = false;
    Record record_;
};

} // namespace quimbel::cad
