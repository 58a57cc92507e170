/*
 * Writes values as the fields of a line into an EncodedText that the caller owns and must keep
 * alive. Overloads of write() pick the form of each value, and a record calls back into the writer
 * through its own `fields`, so records nest to any depth. The public methods bear the same names
 * as those of LineReader, which lets one `fields` serve both ways.
 */
#pragma once

#include "core/foundation/files/encoded_text.h"
#include "core/foundation/line_format/syntax.h"

#include <vector>

namespace quimbel {

/// Appends fields to a text. See LineReader, whose mirror it is.
class LineWriter {
public:
    static constexpr bool reading = false;

    explicit LineWriter(EncodedText& target) : target_(target) {}

    // The comma fold writes the values strictly from left to right, which is the order of the
    // fields.
    void operator()(const auto&... values) { (write(values), ...); }
    void optional(const auto&... values) { (write(values), ...); }
    void reserved(int count = 1);
    void writeOnly(const auto&... values) { (write(values), ...); }
    void shared(const QString& text) { write(text); }

    // The count is not written here: the record writes it as a field of its own, earlier in the
    // line.
    template <typename T>
    void repeated(const std::vector<T>& values, int /*count*/)
    {
        for (const T& value : values)
            write(value);
    }

    void rest(const auto& values)
    {
        for (const auto& value : values)
            write(value);
    }

private:
    void write(int value);
    void write(bool value) { write(int{value}); }
    void write(double value);
    void write(QStringView text);
    void write(const QString& text) { write(QStringView(text)); }
    // Without this overload a literal would convert to bool and be written as 1.
    void write(const char* text) { write(QString::fromUtf8(text)); }

    template <typename E>
    requires std::is_enum_v<E>
    void write(E value) { write(static_cast<int>(value)); }

    template <typename Record>
    requires std::is_class_v<Record>
    void write(const Record& record) { Record::fields(*this, record); }

    EncodedText& target_;
};

/// The data line of these fields or records, without a line end.
QString toLine(const auto&... values)
{
    EncodedText text(TextEncoding::Utf16);
    LineWriter{text}(values...);
    return text.decoded();
}

} // namespace quimbel
