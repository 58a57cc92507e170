#pragma once

#include "core/foundation/files/text_file.h"
#include "core/foundation/line_format/line_writer.h"

#include <functional>
#include <vector>

namespace quimbel {

/// Builds the text of a document, line by line, in the encoding of its file.
class DocumentWriter {
public:
    /// UTF-16 keeps every text as it is, for `text()`.
    explicit DocumentWriter(TextEncoding encoding = TextEncoding::Utf16) : text_(encoding) {}

    TextEncoding encoding() const { return text_.encoding(); }

    /// Opens a section: ¤key¤
    void head(QStringView key);
    /// Opens a numbered block: ¤kind·index¤
    void head(QStringView kind, int index);
    /// Closes a block or the document.
    void end() { head(endKey); }

    /// A data line made of fields and records.
    void line(const auto&... values)
    {
        LineWriter{text_}(values...);
        endLine();
    }

    /// A data line whose fields `write(LineWriter&)` gives, for a layout that is not a record.
    void lineOf(const auto& write)
    {
        LineWriter line{text_};
        write(line);
        endLine();
    }

    /// A line that is not cut into fields, such as a banner.
    void rawLine(QStringView text);

    /// A section of one data line.
    void section(QStringView key, const auto&... values)
    {
        head(key);
        line(values...);
    }

    /// A section of one line per record.
    void records(QStringView key, const auto& list)
    {
        head(key);
        each(list, [](DocumentWriter& out, const auto& record, int) { out.line(record); });
    }

    /// Calls `write(writer, object, index)` for each object in turn. A long list is shared among a
    /// few threads, each with a writer of its own, whose texts are joined in order; so `write`
    /// must only read, and write nothing but into the writer that it is given.
    void each(const auto& list, const auto& write)
    {
        const int count = int(list.size());
        if (count < fewestPerRun) {
            for (int index = 0; index < count; ++index)
                write(*this, list[index], index);
            return;
        }
        inRuns(count, [&](DocumentWriter& out, int index) { write(out, list[index], index); });
    }

    QString text() const;

    /// Atomic, with the byte-order mark of the encoding. Throws an Error that names the file.
    void save(const QString& path) const;

private:
    /// Below this, starting a thread costs more than it saves.
    static constexpr int fewestPerRun = 512;

    void inRuns(int count, const std::function<void(DocumentWriter&, int)>& write);
    void endLine();
    /// Puts what is being written among the finished pieces.
    void closePiece();

    /// A large document is kept in pieces, so that it is never copied to grow.
    std::vector<QByteArray> pieces_;
    EncodedText text_;
};

} // namespace quimbel
