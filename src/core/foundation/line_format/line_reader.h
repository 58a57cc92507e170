#pragma once

#include "core/foundation/line_format/syntax.h"

#include <QString>

#include <utility>
#include <vector>

namespace quimbel {

/// Reads the fields of one data line in order. A missing or malformed field is a FormatError.
///
/// It is the mirror of LineWriter, so that a record states its line once:
///     static void fields(auto& line, auto& self) { line(self.Pos, self.Folio); }
/// A field is an int, a bool, a double, a QString, a StoredEnum or another such record.
class LineReader {
public:
    /// For the rare `fields` that must differ: `if constexpr (isReading<decltype(line)>)`.
    static constexpr bool reading = true;

    explicit LineReader(QStringView text, int lineNumber = 0) : text_(text), number_(lineNumber) {}
    /// A reader that keeps its text.
    static LineReader owning(QString text, int lineNumber)
    {
        LineReader reader(QStringView(), lineNumber);
        reader.owned_ = std::move(text);
        reader.text_ = reader.owned_;
        return reader;
    }
    /// The room that the text of a reader now done leaves, to decode the next line into: a
    /// document's millions of lines then take no allocation each.
    static QString spareText();

    LineReader(const LineReader&) = default;
    LineReader(LineReader&&) = default;
    LineReader& operator=(const LineReader&) = default;
    LineReader& operator=(LineReader&&) = default;
    ~LineReader();

    void operator()(auto&... values) { (read(values), ...); }

    /// Fields that older files lack: those past the end of the line keep their values.
    void optional(auto&... values) { ((atEnd() ? void() : read(values)), ...); }

    /// Fields that are written as "0" and never read.
    void reserved(int count = 1);

    /// Fields that are written but never read back.
    void writeOnly(const auto&... values) { reserved(sizeof...(values)); }

    /// A text that recurs all over a document, such as a font name: all copies share one buffer.
    void shared(QString& text);

    /// A run of records whose number, `count`, was read earlier in the line.
    template <typename T>
    void repeated(std::vector<T>& values, int count)
    {
        if (count < 0 || count > remaining())
            failCount(count);
        values.resize(count);
        for (T& value : values)
            read(value);
    }

    /// All the fields that are left, appended to a list.
    template <typename List>
    void rest(List& values)
    {
        while (!atEnd())
            values.push_back(next<typename List::value_type>());
    }

    template <typename T>
    T next()
    {
        T value{};
        read(value);
        return value;
    }

    QStringView nextField();
    bool atEnd() const { return position_ > 0 && position_ >= text_.size(); }
    int remaining() const;

    /// Refuses the line for a reason of the caller's.
    [[noreturn]] void fail(const QString& reason) const;

private:
    void read(int& value);
    void read(bool& value) { value = next<int>() != 0; }
    void read(double& value);
    void read(QString& value) { value = nextField().toString(); }

    template <StoredEnum E>
    void read(E& value)
    {
        value = static_cast<E>(readOrdinal(static_cast<int>(lastOf(E{}))));
    }

    template <typename Record>
    requires std::is_class_v<Record>
    void read(Record& record) { Record::fields(*this, record); }

    int readOrdinal(int last);
    [[noreturn]] void failCount(int count) const;

    QString owned_;
    QStringView text_; ///< Views `owned_` when it is set: a copy shares that buffer.
    qsizetype position_ = 0;
    int number_;
};

template <typename Line>
inline constexpr bool isReading = std::remove_cvref_t<Line>::reading;

/// The record that a lone text holds, such as a value of a settings file.
template <typename Record>
Record fromLine(QStringView text)
{
    return LineReader(text).next<Record>();
}

} // namespace quimbel
