#pragma once

#include "core/foundation/files/text_file.h"
#include "core/foundation/line_format/line_writer.h"

namespace quimbel {

/// Builds the text of a document, line by line.
class DocumentWriter {
public:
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
        for (const auto& record : list)
            line(record);
    }

    QString text() const { return pieces_.join(QString()) + text_; }

    /// Atomic. Throws an Error that names the file.
    void save(const QString& path, TextEncoding encoding) const;

private:
    void endLine();

    /// A large document is kept in pieces, so that it is never copied to grow or to be encoded.
    QStringList pieces_;
    QString text_;
};

} // namespace quimbel
