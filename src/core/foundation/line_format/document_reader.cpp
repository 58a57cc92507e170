#include "core/foundation/line_format/document_reader.h"

#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"

#include <algorithm>

namespace quimbel {

namespace {

bool isEndLine(QStringView text)
{
    const QStringView key = ExtraireBalise(text);
    return EstLigneBalise(text) && key.size() == endKey.size() &&
           key.compare(endKey, Qt::CaseInsensitive) == 0;
}

bool closesBlock(const Line* head)
{
    return isEndLine(head->text);
}

std::optional<int> blockIndex(QStringView key, QStringView kind)
{
    if (key.size() <= kind.size() || key[kind.size()] != fieldMark || !key.startsWith(kind))
        return {};
    bool valid = false;
    const int index = key.sliced(kind.size() + 1).toInt(&valid);
    return valid ? std::optional(index) : std::nullopt;
}

/// "kind·index" of any kind: a block that the file holds beside the one before, never inside it.
bool opensNumberedBlock(QStringView key)
{
    const qsizetype mark = key.lastIndexOf(fieldMark);
    bool valid = false;
    if (mark > 0)
        static_cast<void>(key.sliced(mark + 1).toInt(&valid));
    return valid;
}

} // namespace

const Line& Section::operator[](int index) const
{
    if (index < 0 || index >= size())
        throw FormatError(tr("il manque une ligne dans cette section"), headNumber_);
    return lines_[index];
}

Block::Block(const Line* first, const Line* last, Heads heads, const TStringListFile& file)
    : first_(first), last_(last), heads_(heads), file_(&file)
{
}

std::optional<std::size_t> Block::findHead(QStringView key) const
{
    for (std::size_t head = 0; head < heads_.size(); ++head) {
        const QStringView text = heads_[head]->text;
        if (text.size() == key.size() + 2 && ExtraireBalise(text) == key)
            return head;
    }
    return {};
}

Section Block::LireSection(QStringView key) const
{
    const auto head = findHead(key);
    if (!head)
        return {};
    const Line* end = *head + 1 < heads_.size() ? heads_[*head + 1] : last_;
    return {{heads_[*head] + 1, end}, heads_[*head]->number};
}

Block Block::blockAfter(std::size_t head) const
{
    const Heads following = heads_.subspan(head + 1);
    const auto closing = std::find_if(following.begin(), following.end(), closesBlock);
    const Line* end = closing != following.end() ? *closing : last_;
    file_->noteClosing(end);
    return {heads_[head] + 1, end, {following.begin(), closing}, *file_};
}

Block Block::nestingBlockAfter(std::size_t head) const
{
    std::size_t closing = head + 1;
    for (; closing < heads_.size(); ++closing) {
        const Line* line = heads_[closing];
        const Line* previous = heads_[closing - 1];
        const bool doubled = line == previous + 1 && closesBlock(line) && closesBlock(previous);
        if (doubled || opensNumberedBlock(ExtraireBalise(line->text)))
            break;
    }
    // A block that the next one ends takes the document's end with it when it is the last one.
    const Line* end = closing < heads_.size() ? heads_[closing] : last_;
    if (closing < heads_.size() && closesBlock(heads_[closing]))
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
    int next = 0;
    for (std::size_t head = 0; head < heads_.size() && next < count; ++head) {
        const auto index = blockIndex(ExtraireBalise(heads_[head]->text), kind);
        if (!index || *index < next || *index >= count)
            continue;
        blocks.push_back({*index, nesting ? nestingBlockAfter(head) : blockAfter(head)});
        head += blocks.back().block.heads_.size();
        next = *index + 1;
    }
    return blocks;
}

TStringListFile::TStringListFile(QString text) : text_(std::move(text))
{
    cutLines(text_);
    if (!lines_.empty() && isEndLine(lines_.back().text))
        documentEnd_ = &lines_.back();
    for (const Line& line : lines_) {
        if (EstLigneBalise(line.text))
            heads_.push_back(&line);
    }
}

void TStringListFile::cutLines(QStringView text)
{
    const char16_t* const end = text.utf16() + text.size();
    lines_.reserve(text.count(u'\n') + 1);
    int number = 0;
    bool lastIsWhole = true;
    for (const char16_t* start = text.utf16(); start != end;) {
        const char16_t* stop = start;
        while (stop != end && *stop != u'\r' && *stop != u'\n')
            ++stop;
        ++number;
        if (stop != start) {
            lines_.push_back({{start, stop}, number});
            lastIsWhole = stop != end;
        }
        if (end - stop >= 2 && stop[0] == u'\r' && stop[1] == u'\n')
            ++stop;
        start = stop == end ? end : stop + 1;
    }
    if (!lastIsWhole && !isEndLine(lines_.back().text))
        lines_.pop_back();
}

TStringListFile TStringListFile::load(const QString& path)
{
    return TStringListFile(readTextFile(path));
}

Block TStringListFile::root() const&
{
    return {lines_.data(), lines_.data() + lines_.size(), heads_, *this};
}

void TStringListFile::noteClosing(const Line* closing) const
{
    if (documentEnd_ && closing == documentEnd_)
        endTakenByBlock_ = true;
}

std::optional<int> TStringListFile::cutShortAt() const
{
    if (documentEnd_ && !endTakenByBlock_)
        return {};
    return lines_.empty() ? 0 : lines_.back().number;
}

Error damagedFileError(const QString& path, const FormatError& cause)
{
    return Error(tr("Le fichier \"%1\" est endommagé.\r%2").arg(path, cause.message()));
}

} // namespace quimbel
