#include "core/foundation/line_format/document_reader.h"

#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"

#include <algorithm>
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
    const std::optional<QByteArray> encoded = file_->encoded(key);
    if (!encoded)
        return {};
    const std::uint32_t hash = TStringListFile::hashOf(*encoded);
    for (std::size_t head = 0; head < heads_.size(); ++head) {
        const std::size_t inTheFile = inFile(head);
        if (file_->headKeys_[inTheFile].key == hash && file_->headHolds(inTheFile, *encoded))
            return head;
    }
    return {};
}

Section Block::sectionOf(std::size_t head) const
{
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
        const bool adjoining = heads_[closing] == heads_[closing - 1] + 1;
        const bool doubled = adjoining && closesBlock(closing) && closesBlock(closing - 1);
        const auto flags = file_->headKeys_[inFile(closing)].flags;
        if (doubled || (flags & TStringListFile::HeadKey::opensNumbered))
            break;
    }
    // A block that the next one ends takes the document's end with it when it is the last one.
    const std::uint32_t end = closing < heads_.size() ? heads_[closing] : last_;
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
    const std::optional<QByteArray> encoded = file_->encoded(kind);
    if (!encoded)
        return blocks;
    const std::uint32_t hash = TStringListFile::hashOf(*encoded);
    int next = 0;
    for (std::size_t head = 0; head < heads_.size() && next < count; ++head) {
        const TStringListFile::HeadKey& key = file_->headKeys_[inFile(head)];
        if (!(key.flags & TStringListFile::HeadKey::numbered) || key.kind != hash)
            continue;
        const auto index = blockIndex(file_->keyOf(heads_[head]), kind);
        if (!index || *index < next || *index >= count)
            continue;
        blocks.push_back({*index, nesting ? nestingBlockAfter(head) : blockAfter(head)});
        head += blocks.back().block.heads_.size();
        next = *index + 1;
    }
    return blocks;
}

TStringListFile::TStringListFile(QString text) : TStringListFile(StoredText(std::move(text))) {}

TStringListFile::TStringListFile(StoredText text) : text_(std::move(text))
{
    if (text_.size() > largestText)
        throw Error(tr("Le texte est trop long pour être lu."));
    headMark_ = *encoded(QStringView(&headMark, 1));
    fieldMark_ = *encoded(QStringView(&fieldMark, 1));
    endOpening_ = *encoded(QChar(headMark) + endKey.left(1).toString());
    exactEnd_ = *encoded(EncadrerBalise(endKey));
    cutLines();
    if (!starts_.empty() && isEndLine(lineCount() - 1))
        documentEnd_ = lineCount() - 1;
    indexHeads();
}

void TStringListFile::cutLines()
{
    const qsizetype end = text_.size();
    int number = 0;
    bool lastIsWhole = true;
    for (qsizetype start = 0; start != end;) {
        qsizetype stop = text_.lineEnd(start);
        ++number;
        if (stop != start) {
            const auto index = std::uint32_t(starts_.size());
            const auto skipped = std::uint32_t(number - 1) - index;
            if (skipped != (jumps_.empty() ? 0 : jumps_.back().skipped))
                jumps_.push_back({index, skipped});
            starts_.push_back(std::uint32_t(start));
            ends_.push_back(std::uint32_t(stop));
            lastIsWhole = stop != end;
        }
        start = stop == end ? end : stop + text_.lineBreakLength(stop);
    }
    starts_.shrink_to_fit();
    ends_.shrink_to_fit();
    if (!lastIsWhole && !isEndLine(lineCount() - 1)) {
        starts_.pop_back();
        ends_.pop_back();
        if (!jumps_.empty() && jumps_.back().index == lineCount())
            jumps_.pop_back();
    }
}

void TStringListFile::indexHeads()
{
    for (std::uint32_t line = 0; line < lineCount(); ++line) {
        if (!isHead(line))
            continue;
        heads_.push_back(line);
        headKeys_.push_back(headKeyOf(line));
    }
    heads_.shrink_to_fit();
    headKeys_.shrink_to_fit();
}

TStringListFile::HeadKey TStringListFile::headKeyOf(std::uint32_t line) const
{
    const qsizetype marks = text_.unitsOf(headMark_);
    const qsizetype start = starts_[line] + marks;
    const qsizetype end = std::max<qsizetype>(start, ends_[line] - marks);
    HeadKey key{.key = std::uint32_t(text_.hash(start, end))};
    if (isEndLine(line))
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
    if (mark > start)
        key.flags |= HeadKey::opensNumbered;
    return key;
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

std::optional<QByteArray> TStringListFile::encoded(QStringView text) const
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
    return ends_[line] - start - marks == text_.unitsOf(key) && text_.holds(start, key);
}

bool TStringListFile::isEndLine(std::uint32_t line) const
{
    // "#FIN" framed, in any case: a few units in any encoding. Most lines are told apart by their
    // first units, and the end as it is written by its whole text, without decoding them.
    constexpr qsizetype longestEndLine = 16;
    const qsizetype start = starts_[line];
    if (!text_.holds(start, endOpening_))
        return false;
    if (text_.holds(start, exactEnd_) && endsAfter(start + text_.unitsOf(exactEnd_)))
        return true;
    const qsizetype end = ends_[line];
    return end - start <= longestEndLine && isEndText(text_.decode(start, end));
}

TStringListFile TStringListFile::load(const QString& path, FileReading reading)
{
    return TStringListFile(StoredText::fromFile(path, reading));
}

Block TStringListFile::root() const&
{
    return {0, lineCount(), heads_, *this};
}

void TStringListFile::noteClosing(std::uint32_t closing) const
{
    if (documentEnd_ && closing == *documentEnd_)
        endTakenByBlock_ = true;
}

std::optional<int> TStringListFile::cutShortAt() const
{
    if (documentEnd_ && !endTakenByBlock_)
        return {};
    return starts_.empty() ? 0 : numberOf(lineCount() - 1);
}

Error damagedFileError(const QString& path, const FormatError& cause)
{
    return Error(tr("Le fichier \"%1\" est endommagé.\r%2").arg(path, cause.message()));
}

} // namespace quimbel
