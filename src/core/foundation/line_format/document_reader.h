#pragma once

#include "core/foundation/line_format/cut_short.h"
#include "core/foundation/line_format/line_reader.h"

#include <optional>
#include <span>
#include <vector>

namespace quimbel {

/// A line of a TStringListFile, valid as long as that file is.
struct Line {
    QStringView text;
    int number = 0; ///< In the file, from 1.

    LineReader reader() const { return LineReader(text, number); }

    /// Reads the leading fields of the line.
    void read(auto&... values) const { reader()(values...); }

    template <typename Record>
    Record as() const
    {
        return reader().next<Record>();
    }
};

/// The data lines under one head line. Empty and false when the key was not found.
class Section {
public:
    Section() = default;
    Section(std::span<const Line> lines, int headNumber) : lines_(lines), headNumber_(headNumber) {}

    explicit operator bool() const { return headNumber_ > 0; }
    bool empty() const { return lines_.empty(); }
    int size() const { return int(lines_.size()); }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

    /// A line that is not there is a FormatError.
    const Line& operator[](int index) const;

    /// Reads the leading fields of the first line; without one, the values keep their defaults.
    void read(auto&... values) const
    {
        if (!empty())
            lines_.front().read(values...);
    }

    /// Appends one record per line to a vector or an owning list.
    template <typename List>
    void readAll(List& list) const
    {
        for (const Line& line : lines_)
            list.push_back(line.as<typename List::value_type>());
    }

private:
    std::span<const Line> lines_;
    int headNumber_ = 0;
};

struct NumberedBlock;
class TStringListFile;

/// A run of sections: the whole document, or one object written as several sections.
class Block {
public:
    /// The first section of that key. Case counts.
    Section LireSection(QStringView key) const;

    /// All that follows that head line, up to the next "#FIN".
    std::optional<Block> ExtraireSection(QStringView key) const;

    /// The blocks "kind·0" to "kind·count-1" that stand in increasing order, found in one pass.
    std::vector<NumberedBlock> numberedBlocks(QStringView kind, int count) const;
    /// The same for blocks that hold blocks of their own, and so close with two "#FIN" in a row,
    /// or where the next numbered block of any kind starts.
    std::vector<NumberedBlock> nestingBlocks(QStringView kind, int count) const;

    /// Head lines included.
    std::span<const Line> lines() const { return {first_, last_}; }

private:
    friend class TStringListFile;
    using Heads = std::span<const Line* const>;

    Block(const Line* first, const Line* last, Heads heads, const TStringListFile& file);
    std::optional<std::size_t> findHead(QStringView key) const;
    Block blockAfter(std::size_t head) const;
    Block nestingBlockAfter(std::size_t head) const;
    std::vector<NumberedBlock> cutBlocks(QStringView kind, int count, bool nesting) const;

    const Line* first_;
    const Line* last_;
    Heads heads_;
    const TStringListFile* file_;
};

struct NumberedBlock {
    int index;
    Block block;
};

/// The text of a document cut into lines, without the empty ones, its head lines indexed once.
///
/// A document ends with a "¤#FIN¤" of its own. When its last line is another, or when the block
/// that a reader takes out last closes on that line, the document was cut short: `cutShortAt()`
/// then gives its last whole line, once reading is over. A last line without its line break is
/// left out then, as it may stop in the middle of a field.
class TStringListFile {
public:
    explicit TStringListFile(QString text);
    TStringListFile(TStringListFile&&) = default;

    /// Throws an Error that names the file.
    static TStringListFile load(const QString& path);

    /// The first line; empty for an empty file.
    QStringView banner() const { return lines_.empty() ? QStringView() : lines_.front().text; }

    Block root() const&;
    Block root() const&& = delete;

    /// The last line that the file holds when the document lacks its end; nothing when it is whole.
    std::optional<int> cutShortAt() const;

private:
    friend class Block;
    void cutLines(QStringView text);
    /// A block of the document closes on this line.
    void noteClosing(const Line* closing) const;

    QString text_;
    std::vector<Line> lines_;
    std::vector<const Line*> heads_;
    const Line* documentEnd_ = nullptr; ///< The last line, when it is a "¤#FIN¤".
    mutable bool endTakenByBlock_ = false;
};

/// The error to show for a damaged file: it names the file and the line.
Error damagedFileError(const QString& path, const FormatError& cause);

/// What a reader that can show a part of its document gives.
template <typename Document>
struct DocumentRead {
    Document document;
    std::optional<CutShort> cutShort; ///< Set when the file stops before its end.
};

/// Loads a file and gives it to `read`, naming the file in any FormatError that comes out, for a
/// reader that shows what a document cut short holds. Its caller then warns of the cut
/// (`warnOfCutShort`), tells the journal (`journalCutShort`) and asks before saving over the file
/// (`confirmSavingOverCutShort`). When `read` fails on such a file, the error says that it is cut.
auto readDocumentFileAllowingCut(const QString& path, auto&& read)
{
    const TStringListFile file = TStringListFile::load(path);
    const auto cutAt = [&]() -> std::optional<CutShort> {
        if (const std::optional<int> line = file.cutShortAt())
            return CutShort{path, *line};
        return {};
    };
    try {
        using Document = std::remove_cvref_t<decltype(read(file))>;
        DocumentRead<Document> result{read(file), {}};
        result.cutShort = cutAt();
        return result;
    } catch (const FormatError& error) {
        const auto cut = cutAt();
        throw cut ? cutShortError(*cut, error.message()) : damagedFileError(path, error);
    } catch (const Error& error) {
        const auto cut = cutAt();
        if (!cut)
            throw;
        throw cutShortError(*cut, error.message());
    }
}

/// As above, for a reader that cannot show a part of its document: one cut short is refused with
/// the last line that it holds, even when `read` took it.
auto readDocumentFile(const QString& path, auto&& read)
{
    auto result = readDocumentFileAllowingCut(path, read);
    if (result.cutShort)
        throw cutShortError(*result.cutShort);
    return std::move(result.document);
}

} // namespace quimbel
