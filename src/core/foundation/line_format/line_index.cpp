/*
 * Builds the index of a document's lines: where each non-empty line starts and ends, which lines
 * are heads, and hashed keys for those heads. The text is cut into pieces at line breaks, the
 * pieces are read independently of each other through forEachRun, and their results are then
 * appended in order, with piece-local indexes shifted to those of the document. Empty lines are
 * left out of the index, and a list of jumps keeps the true line numbers recoverable. An
 * unfinished last line is dropped at the very end, once everything is joined.
 */
#include "core/foundation/containers/parallel_runs.h"
#include "core/foundation/line_format/document_reader.h"

#include <algorithm>
#include <utility>

namespace quimbel {

namespace {

template <typename T>
void appendAll(std::vector<T>& to, const std::vector<T>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

void TStringListFile::indexLines(qsizetype unitsPerPiece)
{
    const std::vector<qsizetype> bounds = pieceBounds(unitsPerPiece);
    std::vector<Piece> pieces(bounds.size() - 1);
    // Each index fills its own slot of `pieces`, so the runs share no result and need no lock.
    forEachRun(pieces.size(), 1, [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t index = first; index < last; ++index)
            pieces[index] = readPiece(bounds[index], bounds[index + 1]);
    });

    const auto total = [&](auto member) {
        std::size_t count = 0;
        for (const Piece& piece : pieces)
            count += (piece.*member).size();
        return count;
    };
    starts_.reserve(total(&Piece::starts));
    ends_.reserve(total(&Piece::ends));
    heads_.reserve(total(&Piece::heads));
    headKeys_.reserve(total(&Piece::headKeys));
    std::uint32_t counted = 0;
    bool lastIsWhole = true;
    for (Piece& piece : pieces) {
        append(piece, counted);
        counted += piece.linesCounted;
        // A piece of nothing but empty lines says nothing about the last indexed line, so the flag
        // of an earlier piece stands.
        if (!piece.starts.empty())
            lastIsWhole = piece.lastIsWhole;
        // Frees the piece once it is copied, so that the index does not stay in memory twice.
        piece = {};
    }
    dropUnfinishedLastLine(lastIsWhole);
}

std::vector<qsizetype> TStringListFile::pieceBounds(qsizetype unitsPerPiece) const
{
    const qsizetype size = text_.size();
    const std::size_t count = runCountFor(std::size_t(size), std::size_t(unitsPerPiece));
    std::vector<qsizetype> bounds{0};
    for (std::size_t piece = 1; piece < count; ++piece) {
        // Each piece starts a line: it begins after the first line break past its share.
        const qsizetype share = std::max(bounds.back(), qsizetype(piece) * size / qsizetype(count));
        // With 100 units in 4 pieces, the first share ends at 25; if the next break is a "\r\n" at
        // 30, the second piece starts at 32. A line longer than a share pushes the bound further,
        // and later pieces may then be empty.
        const qsizetype lineBreak = text_.lineEnd(share);
        bounds.push_back(lineBreak == size ? size : lineBreak + text_.lineBreakLength(lineBreak));
    }
    bounds.push_back(size);
    return bounds;
}

TStringListFile::Piece TStringListFile::readPiece(qsizetype from, qsizetype to) const
{
    Piece piece;
    for (qsizetype start = from; start != to;) {
        const qsizetype stop = text_.lineEnd(start);
        ++piece.linesCounted;
        if (stop != start) {
            const auto index = std::uint32_t(piece.starts.size());
            // For the lines "a", "", "b", the last has index 1 and is the third counted, so 3 - 1
            // - 1 = 1 line was skipped before it. A jump is noted only where this number changes,
            // and for the first line of a piece.
            const std::uint32_t skipped = piece.linesCounted - 1 - index;
            if (piece.jumps.empty() || skipped != piece.jumps.back().skipped)
                piece.jumps.push_back({index, skipped});
            if (text_.isFramed(start, stop)) {
                piece.heads.push_back(index);
                piece.headKeys.push_back(headKeyOf(start, stop));
            }
            piece.starts.push_back(std::uint32_t(start));
            piece.ends.push_back(std::uint32_t(stop));
            piece.lastIsWhole = stop != to;
        }
        start = stop == to ? to : stop + text_.lineBreakLength(stop);
    }
    return piece;
}

// Hashes are cut to 32 bits, so different keys can share one.
TStringListFile::HeadKey TStringListFile::headKeyOf(qsizetype lineStart, qsizetype lineEnd) const
{
    const qsizetype marks = text_.unitsOf(headMark_);
    const qsizetype start = lineStart + marks;
    // A line that is a single mark is framed too; without the maximum its end would fall before
    // its start.
    const qsizetype end = std::max<qsizetype>(start, lineEnd - marks);
    HeadKey key{.key = std::uint32_t(text_.hash(start, end))};
    if (isEndLine(lineStart, lineEnd))
        key.flags |= HeadKey::closing;
    // "kind·index": the kind is all before the last mark, and what follows it a number.
    const qsizetype mark = text_.lastIndexOf(fieldMark_, start, end);
    if (mark < 0)
        return key;
    bool valid = false;
    static_cast<void>(text_.decode(mark + text_.unitsOf(fieldMark_), end).toInt(&valid));
    if (!valid)
        return key;
    key.kind = std::uint32_t(text_.hash(start, mark));
    key.flags |= HeadKey::numbered;
    // A head with nothing before the mark counts as numbered, but opens no numbered block.
    if (mark > start)
        key.flags |= HeadKey::opensNumbered;
    return key;
}

void TStringListFile::append(const Piece& piece, std::uint32_t countedBefore)
{
    const auto linesBefore = std::uint32_t(starts_.size());
    for (const NumberJump& jump : piece.jumps) {
        // Shifts the piece's count to the whole document: after 10 lines counted and 8 indexed, a
        // local 1 becomes 10 - 8 + 1 = 3. A jump that repeats the number already in force is left
        // out.
        const std::uint32_t skipped = countedBefore - linesBefore + jump.skipped;
        if (skipped != (jumps_.empty() ? 0 : jumps_.back().skipped))
            jumps_.push_back({linesBefore + jump.index, skipped});
    }
    appendAll(starts_, piece.starts);
    appendAll(ends_, piece.ends);
    for (const std::uint32_t head : piece.heads)
        heads_.push_back(linesBefore + head);
    appendAll(headKeys_, piece.headKeys);
}

// A last line without a line break may have been cut short, so it is kept only if it is the
// closing line. Its jump and its head go with it, so that neither points past the end.
void TStringListFile::dropUnfinishedLastLine(bool lastIsWhole)
{
    if (lastIsWhole || starts_.empty() || isEndLine(lineCount() - 1))
        return;
    starts_.pop_back();
    ends_.pop_back();
    if (!jumps_.empty() && jumps_.back().index == lineCount())
        jumps_.pop_back();
    if (!heads_.empty() && heads_.back() == lineCount()) {
        heads_.pop_back();
        headKeys_.pop_back();
    }
}

} // namespace quimbel
