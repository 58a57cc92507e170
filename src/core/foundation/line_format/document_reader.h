#pragma once

#include "core/foundation/line_format/cut_short.h"
#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/stored_text.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace quimbel {

class TStringListFile;

/// A line of a TStringListFile, valid as long as that file is. Its text is decoded when asked for.
class Line {
public:
    Line(const TStringListFile& file, std::uint32_t index) : file_(&file), index_(index) {}

    QString text() const;
    int number() const; ///< In the file, from 1.
    /// Framed by head marks, as a head line is.
    bool isHead() const;

    LineReader reader() const;

    /// Reads the leading fields of the line.
    void read(auto&... values) const { reader()(values...); }

    template <typename Record>
    Record as() const
    {
        return reader().next<Record>();
    }

private:
    const TStringListFile* file_;
    std::uint32_t index_;
};

/// Lines that follow each other in a file.
class Lines {
public:
    class iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = Line;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(const TStringListFile* file, std::uint32_t index) : file_(file), index_(index) {}

        Line operator*() const { return {*file_, index_}; }
        Line operator[](difference_type offset) const { return *(*this + offset); }
        iterator& operator++() { return *this += 1; }
        iterator operator++(int) { return std::exchange(*this, *this + 1); }
        iterator& operator--() { return *this -= 1; }
        iterator operator--(int) { return std::exchange(*this, *this - 1); }
        iterator& operator+=(difference_type offset)
        {
            index_ = std::uint32_t(index_ + offset);
            return *this;
        }
        iterator& operator-=(difference_type offset) { return *this += -offset; }
        friend iterator operator+(iterator at, difference_type offset) { return at += offset; }
        friend iterator operator+(difference_type offset, iterator at) { return at += offset; }
        friend iterator operator-(iterator at, difference_type offset) { return at -= offset; }
        friend difference_type operator-(iterator a, iterator b)
        {
            return difference_type(a.index_) - difference_type(b.index_);
        }
        friend bool operator==(iterator a, iterator b) { return a.index_ == b.index_; }
        friend auto operator<=>(iterator a, iterator b) { return a.index_ <=> b.index_; }

    private:
        const TStringListFile* file_ = nullptr;
        std::uint32_t index_ = 0;
    };

    Lines() = default;
    Lines(iterator first, iterator last) : first_(first), last_(last) {}

    iterator begin() const { return first_; }
    iterator end() const { return last_; }
    bool empty() const { return first_ == last_; }
    std::size_t size() const { return std::size_t(last_ - first_); }
    Line front() const { return *first_; }
    Line operator[](std::size_t index) const { return first_[difference_type(index)]; }

private:
    using difference_type = iterator::difference_type;

    iterator first_;
    iterator last_;
};

/// The data lines under one head line. Empty and false when the key was not found.
class Section {
public:
    Section() = default;
    Section(Lines lines, int headNumber) : lines_(lines), headNumber_(headNumber) {}

    explicit operator bool() const { return headNumber_ > 0; }
    bool empty() const { return lines_.empty(); }
    int size() const { return int(lines_.size()); }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

    /// A line that is not there is a FormatError.
    Line operator[](int index) const;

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
        for (const Line line : lines_)
            list.push_back(line.as<typename List::value_type>());
    }

private:
    Lines lines_;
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
    /// The same for blocks that hold blocks of their own, and so close with two "#FIN" in a row,
    /// or where the next numbered block of any kind starts.
    std::vector<NumberedBlock> nestingBlocks(QStringView kind, int count) const;

    /// Head lines included.
    Lines lines() const;

private:
    friend class TStringListFile;
    /// The head lines, by their index in the file.
    using Heads = std::span<const std::uint32_t>;

    Block(std::uint32_t first, std::uint32_t last, Heads heads, const TStringListFile& file);
    std::optional<std::size_t> findHead(QStringView key) const;
    Block blockAfter(std::size_t head) const;
    Block nestingBlockAfter(std::size_t head) const;
    std::vector<NumberedBlock> cutBlocks(QStringView kind, int count, bool nesting) const;
    /// Of one of its heads, among the file's.
    std::size_t inFile(std::size_t head) const;
    bool closesBlock(std::size_t head) const;
    Section sectionOf(std::size_t head) const;

    std::uint32_t first_;
    std::uint32_t last_;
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
///
/// The text is kept as the file stores it, each line found by where it starts; a line is decoded
/// only when a reader asks for it, so that a large document does not stand in memory twice.
/// Readers on several threads may read it at once.
class TStringListFile {
public:
    explicit TStringListFile(QString text);
    TStringListFile(TStringListFile&&) = default;

    /// Throws an Error that names the file.
    static TStringListFile load(const QString& path, FileReading reading = {});

    /// The first line; empty for an empty file.
    QString banner() const { return starts_.empty() ? QString() : textOf(0); }

    Block root() const&;
    Block root() const&& = delete;

    /// The last line that the file holds when the document lacks its end; nothing when it is whole.
    std::optional<int> cutShortAt() const;

private:
    friend class Block;
    friend class Line;
    /// Where the numbers of the lines jump over empty ones: from the line at `index` on, the
    /// number is the index plus `skipped` plus one.
    struct NumberJump {
        std::uint32_t index;
        std::uint32_t skipped;
    };
    /// What readers look head lines up by, kept so that a search reads none but those it finds.
    struct HeadKey {
        enum Flag : std::uint8_t { closing = 1, numbered = 2, opensNumbered = 4 };

        std::uint32_t key = 0;  ///< The hash of the key.
        std::uint32_t kind = 0; ///< For "kind·index", the hash of the kind.
        std::uint8_t flags = 0;
    };

    /// The lines and heads of a piece of the text, found on a thread of its own, by their index
    /// in the piece.
    struct Piece {
        std::vector<std::uint32_t> starts;
        std::vector<std::uint32_t> ends;
        /// Those of every line where the count changes, the piece's first line included.
        std::vector<NumberJump> jumps;
        std::vector<std::uint32_t> heads;
        std::vector<HeadKey> headKeys;
        std::uint32_t linesCounted = 0; ///< Empty ones included.
        bool lastIsWhole = true;
    };

    TStringListFile(StoredText text, qsizetype unitsPerPiece);
    /// Finds the lines and their heads, a large text cut into pieces read side by side.
    void indexLines(qsizetype unitsPerPiece);
    std::vector<qsizetype> pieceBounds(qsizetype unitsPerPiece) const;
    Piece readPiece(qsizetype from, qsizetype to) const;
    /// After the pieces before it, which counted that many lines.
    void append(const Piece& piece, std::uint32_t countedBefore);
    /// A last line without its line break may stop in the middle of a field.
    void dropUnfinishedLastLine(bool lastIsWhole);
    std::uint32_t lineCount() const { return std::uint32_t(starts_.size()); }
    QString textOf(std::uint32_t line) const;
    void decodeInto(std::uint32_t line, QString& text) const;
    int numberOf(std::uint32_t line) const;
    bool isHead(std::uint32_t line) const;
    /// The key of a head line, decoded.
    QString keyOf(std::uint32_t head) const;
    HeadKey headKeyOf(qsizetype start, qsizetype end) const;
    static std::uint32_t hashOf(QByteArrayView encoded);
    /// The head line frames this key, encoded beforehand by `encoded`.
    bool headHolds(std::size_t head, QByteArrayView key) const;
    /// A text in the units of the file; nothing when no line can hold it.
    std::optional<EncodedKey> encoded(QStringView text) const;
    /// A line that reaches this position ends there.
    bool endsAfter(qsizetype position) const;
    bool isEndLine(std::uint32_t line) const;
    bool isEndLine(qsizetype start, qsizetype end) const;
    /// A block of the document closes on this line.
    void noteClosing(std::uint32_t closing) const;

    StoredText text_;
    std::vector<std::uint32_t> starts_; ///< Of each line, in units of the text.
    std::vector<std::uint32_t> ends_;   ///< Of each line, before its line break.
    std::vector<NumberJump> jumps_;
    std::vector<std::uint32_t> heads_;
    std::vector<HeadKey> headKeys_;            ///< One for each of `heads_`.
    std::optional<std::uint32_t> documentEnd_; ///< The last line, when it is a "¤#FIN¤".
    EncodedKey headMark_;                      ///< Encoded.
    EncodedKey fieldMark_;                     ///< Encoded.
    EncodedKey endOpening_;                    ///< What every end line starts with, encoded.
    EncodedKey exactEnd_;                      ///< The end line as it is written, encoded.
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
