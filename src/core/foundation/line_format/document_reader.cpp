/*
 * Finds sections and blocks in an indexed text and hands out their lines, which are decoded on
 * request. Block, Section and Line are views: they hold line indices and a pointer to the
 * TStringListFile, which must outlive them. A lookup encodes the key, compares hashes, then
 * confirms on the stored units. Blocks that close report their closing line through noteClosing,
 * and cutShortAt later uses that to tell the document's own end from the end of a block. It must
 * therefore be asked after the reader has taken its blocks.
 */
#include "core/foundation/line_format/document_reader.h"

#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace quimbel {

namespace {

/// Offsets are kept in 32 bits.
constexpr qsizetype largestText = std::numeric_limits<std::uint32_t>::max();

bool isEndText(QStringView text)
{
    const QStringView key = ExtraireBalise(text);
    return EstLigneBalise(text) && key.size() == endKey.size() &&
           key.compare(endKey, Qt::CaseInsensitive) == 0;
}

std::optional<int> blockIndex(QStringView key, QStringView kind)
{
    // The length test comes first, so that key[kind.size()] stays in range. With kind "Fil", the
    // key "Fil·12" gives 12, while "Fil" and "Fil·x" give nothing.
    if (key.size() <= kind.size() || key[kind.size()] != fieldMark || !key.startsWith(kind))
        return {};
    bool valid = false;
    const int index = key.sliced(kind.size() + 1).toInt(&valid);
    return valid ? std::optional(index) : std::nullopt;
}

} // namespace

QString Line::text() const
{
    return file_->textOf(index_);
}

LineReader Line::reader() const
{
    QString text = LineReader::spareText();
    file_->decodeInto(index_, text);
    return LineReader::owning(std::move(text), number());
}

int Line::number() const
{
    return file_->numberOf(index_);
}

bool Line::isHead() const
{
    return file_->isHead(index_);
}

Line Section::operator[](int index) const
{
    // A missing line has no number of its own, so the error carries that of the head, which is 0
    // for a section that was not found.
    if (index < 0 || index >= size())
        throw FormatError(tr("il manque une ligne dans cette section"), headNumber_);
    return lines_[std::size_t(index)];
}

Block::Block(std::uint32_t first, std::uint32_t last, Heads heads, const TStringListFile& file)
    : first_(first), last_(last), heads_(heads), file_(&file)
{
}

Lines Block::lines() const
{
    return {{file_, first_}, {file_, last_}};
}

// Blocks are cut with subspan, so the distance between the two data pointers is the position of
// this block's first head in the file. A Heads span over a copy would break this.
std::size_t Block::inFile(std::size_t head) const
{
    // The heads of a block are a run of the file's own.
    return std::size_t(heads_.data() - file_->heads_.data()) + head;
}

bool Block::closesBlock(std::size_t head) const
{
    return file_->headKeys_[inFile(head)].flags & TStringListFile::HeadKey::closing;
}

std::optional<std::size_t> Block::findHead(QStringView key) const
{
    const std::optional<EncodedKey> encoded = file_->encoded(key);
    // A key that cannot be encoded stands in no line. An empty run must also leave here, as
    // inFile(0) could then point past the last entry of headKeys_.
    if (!encoded || heads_.empty())
        return {};
    const QByteArrayView units(*encoded);
    const std::uint32_t hash = TStringListFile::hashOf(units);
    const TStringListFile::HeadKey* keys = &file_->headKeys_[inFile(0)];
    for (std::size_t head = 0; head < heads_.size(); ++head) {
        // Equal hashes may come from different keys, so the text decides. The first match wins
        // when a key is repeated.
        if (keys[head].key == hash && file_->headHolds(inFile(head), units))
            return head;
    }
    return {};
}

Section Block::sectionOf(std::size_t head) const
{
    // The next head of any kind ends the section, and the last section runs to the end of the
    // block. With heads at 4 and 9, the data lines are 5 to 8.
    const std::uint32_t end = head + 1 < heads_.size() ? heads_[head + 1] : last_;
    return {{{file_, heads_[head] + 1}, {file_, end}}, file_->numberOf(heads_[head])};
}

Section Block::LireSection(QStringView key) const
{
    const auto head = findHead(key);
    return head ? sectionOf(*head) : Section();
}

Block Block::blockAfter(std::size_t head) const
{
    std::size_t closing = head + 1;
    while (closing < heads_.size() && !closesBlock(closing))
        ++closing;
    const std::uint32_t end = closing < heads_.size() ? heads_[closing] : last_;
    file_->noteClosing(end);
    return {heads_[head] + 1, end, heads_.subspan(head + 1, closing - head - 1), *file_};
}

Block Block::nestingBlockAfter(std::size_t head) const
{
    std::size_t closing = head + 1;
    for (; closing < heads_.size(); ++closing) {
        // An inner block closes on a single "#FIN", so two on adjoining lines are needed to end
        // the outer one. With "#FIN" at 15 and 16, the block ends before 16 and keeps 15 among its
        // heads, where its last inner block can close.
        const bool adjoining = heads_[closing] == heads_[closing - 1] + 1;
        const bool doubled = adjoining && closesBlock(closing) && closesBlock(closing - 1);
        const auto flags = file_->headKeys_[inFile(closing)].flags;
        if (doubled || (flags & TStringListFile::HeadKey::opensNumbered))
            break;
    }
    // A block that the next one ends takes the document's end with it when it is the last one.
    const std::uint32_t end = closing < heads_.size() ? heads_[closing] : last_;
    // A block stopped by a numbered head, or by running out of heads, has found no pair of "#FIN",
    // so it reports no closing.
    if (closing < heads_.size() && closesBlock(closing))
        file_->noteClosing(end);
    return {heads_[head] + 1, end, heads_.subspan(head + 1, closing - head - 1), *file_};
}

std::optional<Block> Block::ExtraireSection(QStringView key) const
{
    const auto head = findHead(key);
    return head ? std::optional(blockAfter(*head)) : std::nullopt;
}

std::vector<NumberedBlock> Block::numberedBlocks(QStringView kind, int count) const
{
    return cutBlocks(kind, count, false);
}

std::vector<NumberedBlock> Block::nestingBlocks(QStringView kind, int count) const
{
    return cutBlocks(kind, count, true);
}

std::vector<NumberedBlock> Block::cutBlocks(QStringView kind, int count, bool nesting) const
{
    std::vector<NumberedBlock> blocks;
    const std::optional<EncodedKey> encoded = file_->encoded(kind);
    if (!encoded)
        return blocks;
    const std::uint32_t hash = TStringListFile::hashOf(*encoded);
    int next = 0;
    for (std::size_t head = 0; head < heads_.size() && next < count; ++head) {
        const TStringListFile::HeadKey& key = file_->headKeys_[inFile(head)];
        if (!(key.flags & TStringListFile::HeadKey::numbered) || key.kind != hash)
            continue;
        // The hash only preselects; blockIndex checks the kind in the text and reads the number.
        const auto index = blockIndex(file_->keyOf(heads_[head]), kind);
        // Indices must increase, gaps allowed: with a count of 4, the run 0, 2, 1, 3 gives 0, 2
        // and 3. Negative ones fail too, as next starts at 0.
        if (!index || *index < next || *index >= count)
            continue;
        blocks.push_back({*index, nesting ? nestingBlockAfter(head) : blockAfter(head)});
        // Skips the heads inside the block; the loop's own step then lands on the head that ended
        // it. That one must still be looked at, since for a nesting block it may open the next.
        head += blocks.back().block.heads_.size();
        next = *index + 1;
    }
    return blocks;
}

TStringListFile::TStringListFile(QString text)
    : TStringListFile(StoredText(std::move(text)), FileReading().unitsPerPiece)
{
}

TStringListFile::TStringListFile(StoredText text, qsizetype unitsPerPiece) : text_(std::move(text))
{
    if (text_.size() > largestText)
        throw Error(tr("Le texte est trop long pour être lu."));
    headMark_ = *encoded(QStringView(&headMark, 1));
    fieldMark_ = *encoded(QStringView(&fieldMark, 1));
    endOpening_ = *encoded(QChar(headMark) + endKey.left(1).toString());
    exactEnd_ = *encoded(EncadrerBalise(endKey));
    indexLines(unitsPerPiece);
    // isEndLine compares with endOpening_ and exactEnd_, so both are encoded before this. A "#FIN"
    // found here may still belong to a block, which noteClosing settles.
    if (!starts_.empty() && isEndLine(lineCount() - 1))
        documentEnd_ = lineCount() - 1;
}

std::uint32_t TStringListFile::hashOf(QByteArrayView encoded)
{
    return std::uint32_t(StoredText::hash(encoded));
}

QString TStringListFile::textOf(std::uint32_t line) const
{
    return text_.decode(starts_[line], ends_[line]);
}

void TStringListFile::decodeInto(std::uint32_t line, QString& text) const
{
    text_.decode(starts_[line], ends_[line], text);
}

int TStringListFile::numberOf(std::uint32_t line) const
{
    const auto after = std::upper_bound(
        jumps_.begin(), jumps_.end(), line,
        [](std::uint32_t index, const NumberJump& jump) { return index < jump.index; });
    const std::uint32_t skipped = after == jumps_.begin() ? 0 : std::prev(after)->skipped;
    return int(line + skipped + 1);
}

bool TStringListFile::isHead(std::uint32_t line) const
{
    return text_.isFramed(starts_[line], ends_[line]);
}

QString TStringListFile::keyOf(std::uint32_t head) const
{
    QString key = textOf(head);
    if (key.size() < 2)
        return {};
    key.chop(1);
    return key.remove(0, 1);
}

std::optional<EncodedKey> TStringListFile::encoded(QStringView text) const
{
    return text_.encode(text);
}

bool TStringListFile::endsAfter(qsizetype position) const
{
    return position == text_.size() || text_.isLineBreak(position);
}

bool TStringListFile::headHolds(std::size_t head, QByteArrayView key) const
{
    const std::uint32_t line = heads_[head];
    const qsizetype marks = text_.unitsOf(headMark_);
    const qsizetype start = starts_[line] + marks;
    // Lengths are compared as well, or "Fil" would match the head of "Filtre". For a head from 100
    // to 105 with marks of one unit, the key starts at 101 and holds 105 - 101 - 1 = 3 units.
    return ends_[line] - start - marks == text_.unitsOf(key) && text_.holds(start, key);
}

bool TStringListFile::isEndLine(std::uint32_t line) const
{
    return isEndLine(starts_[line], ends_[line]);
}

bool TStringListFile::isEndLine(qsizetype start, qsizetype end) const
{
    // "#FIN" framed, in any case: a few units in any encoding. Most lines are told apart by their
    // first units, and the end as it is written by its whole text, without decoding them.
    constexpr qsizetype longestEndLine = 16;
    if (!text_.holds(start, endOpening_))
        return false;
    if (text_.holds(start, exactEnd_) && endsAfter(start + text_.unitsOf(exactEnd_)))
        return true;
    return end - start <= longestEndLine && isEndText(text_.decode(start, end));
}

TStringListFile TStringListFile::load(const QString& path, FileReading reading)
{
    return TStringListFile(StoredText::fromFile(path, reading), reading.unitsPerPiece);
}

Block TStringListFile::root() const&
{
    return {0, lineCount(), heads_, *this};
}

void TStringListFile::noteClosing(std::uint32_t closing) const
{
    // Readers of blocks on other threads note it too.
    if (documentEnd_ && closing == *documentEnd_)
        std::atomic_ref(endTakenByBlock_).store(true, std::memory_order_relaxed);
}

std::optional<int> TStringListFile::cutShortAt() const
{
    if (documentEnd_ && !std::atomic_ref(endTakenByBlock_).load(std::memory_order_relaxed))
        return {};
    return starts_.empty() ? 0 : numberOf(lineCount() - 1);
}

Error damagedFileError(const QString& path, const FormatError& cause)
{
    return Error(tr("Le fichier \"%1\" est endommagé.\r%2").arg(path, cause.message()));
}

} // namespace quimbel
