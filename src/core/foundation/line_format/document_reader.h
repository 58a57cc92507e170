#pragma once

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

/// A run of sections: the whole document, or one object written as several sections.
class Block {
public:
    /// The first section of that key. Case counts.
    Section LireSection(QStringView key) const;

    /// All that follows that head line, up to the next "#FIN".
    std::optional<Block> ExtraireSection(QStringView key) const;

    /// The blocks "kind·0" to "kind·count-1" that stand in increasing order, found in one pass.
    std::vector<NumberedBlock> numberedBlocks(QStringView kind, int count) const;
    /// The same for blocks that hold blocks of their own, and so close with two "#FIN" in a row.
    std::vector<NumberedBlock> nestingBlocks(QStringView kind, int count) const;

    /// Head lines included.
    std::span<const Line> lines() const { return {first_, last_}; }

private:
    friend class TStringListFile;
    using Heads = std::span<const Line* const>;

    Block(const Line* first, const Line* last, Heads heads);
    std::optional<std::size_t> findHead(QStringView key) const;
    Block blockAfter(std::size_t head) const;
    Block nestingBlockAfter(std::size_t head, QStringView kind) const;
    std::vector<NumberedBlock> cutBlocks(QStringView kind, int count, bool nesting) const;

    const Line* first_;
    const Line* last_;
    Heads heads_;
};

struct NumberedBlock {
    int index;
    Block block;
};

/// The text of a document cut into lines, without the empty ones, its head lines indexed once.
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

private:
    QString text_;
    std::vector<Line> lines_;
    std::vector<const Line*> heads_;
};

/// The error to show for a damaged file: it names the file and the line.
Error damagedFileError(const QString& path, const FormatError& cause);

/// Loads a file and gives it to `read`, naming the file in any FormatError that comes out.
auto readDocumentFile(const QString& path, auto&& read)
{
    const TStringListFile file = TStringListFile::load(path);
    try {
        return read(file);
    } catch (const FormatError& error) {
        throw damagedFileError(path, error);
    }
}

} // namespace quimbel
