/*
 * Cuts the bytes of a DXF file into groups of a code and a value, and gathers these into records
 * that start at code 0. The reader stays one group ahead: the constructor finds the first code 0,
 * then next() makes the group in ahead_ the type of its record and reads up to the following code
 * 0. Text and binary files differ in how readGroup fills a group. The texts are views into the
 * bytes given to the constructor, so those must outlive the records.
 */
#include "core/formats/cad/dxf/record_reader.h"

#include "core/formats/cad/dxf/groups.h"
#include "core/formats/cad/dxf/text_codes.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QtEndian>

#include <charconv>
#include <climits>
#include <cmath>

namespace quimbel::cad {
namespace {

constexpr int commentCode = 999;
constexpr int embeddedObjectCode = 101;

std::string_view withoutBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

int Group::integer() const
{
    // Converting a double beyond the range of int is undefined, so the clamp comes first. The
    // fraction is cut: 2.9 gives 2.
    return int(std::clamp<double>(number, -INT_MAX, INT_MAX));
}

const Group* Record::find(int code) const
{
    for (const Group& group : groups) {
        if (group.code == code)
            return &group;
    }
    return nullptr;
}

double Record::real(int code, double fallback) const
{
    const Group* group = find(code);
    return group ? group->number : fallback;
}

int Record::integer(int code, int fallback) const
{
    const Group* group = find(code);
    return group ? group->integer() : fallback;
}

QPointF Record::point(int xCode) const
{
    return {real(xCode), real(xCode + yCodeOffset)};
}

QString Record::stored(int code) const
{
    const Group* group = find(code);
    return group ? decode(group->text) : QString();
}

QString Record::name(int code) const
{
    return withoutUnicodeEscapes(stored(code));
}

QString Record::decode(std::string_view text) const
{
    return fromCodePage({text.data(), qsizetype(text.size())}, codePage);
}

RecordReader::RecordReader(const QByteArray& bytes) : rest_(bytes.constData(), size_t(bytes.size()))
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    binary_ = bytes.startsWith(binarySignature);
    if (binary_) {
        take(size_t(binarySignature.size()));
        // The first group has code 0 and the text SECTION. A one-byte code puts its S second; with
        // two-byte codes the second byte is still part of the code.
        shortCodes_ = rest_.size() > 1 && rest_[1] == 'S';
    } else if (rest_.starts_with(byteOrderMark)) {
        take(byteOrderMark.size());
    }
    do
        hasAhead_ = readGroup(ahead_);
    while (hasAhead_ && ahead_.code == commentCode);
    if (!hasAhead_ || ahead_.code != 0)
        throw Error(tr("Ce fichier n'est pas un fichier DXF."));
}

bool RecordReader::next()
{
    record_.groups.clear();
    // Running out of bytes counts as an EOF record. Nothing is read after that, so further calls
    // return false too.
    record_.type = hasAhead_ ? withoutBlanks(ahead_.text) : "EOF";
    if (record_.type == "EOF")
        return false;

    // An embedded object reuses the codes of its owner.
    bool embedded = false;
    while ((hasAhead_ = readGroup(ahead_)) && ahead_.code != 0) {
        // Once set, this holds up to the next code 0, so the groups in between are read past but
        // not kept.
        embedded |= ahead_.code == embeddedObjectCode;
        if (!embedded)
            record_.groups.push_back(ahead_);
    }
    return true;
}

bool RecordReader::readGroup(Group& group)
{
    // Only in a text file are trailing blanks and a Ctrl-Z the end; in a binary file the same
    // bytes can be data.
    if (rest_.empty() || (!binary_ && rest_.find_first_not_of(" \r\n\x1a") == rest_.npos))
        return false;
    group = {};
    if (binary_)
        readBinaryGroup(group);
    else
        readTextGroup(group);
    // So that products of coordinates stay finite.
    constexpr double largest = 1e30;
    // A NaN compares false with both limits, so the clamp alone would let it through.
    group.number = std::isnan(group.number) ? 0 : std::clamp(group.number, -largest, largest);
    return true;
}

void RecordReader::readTextGroup(Group& group)
{
    const std::string_view code = withoutBlanks(takeLine());
    const char* codeEnd = code.data() + code.size();
    // The number must fill the whole line, blanks aside: " 10" passes and "10a" fails.
    if (const auto [end, error] = std::from_chars(code.data(), codeEnd, group.code);
        error != std::errc() || end != codeEnd)
        fail();

    group.text = takeLine();
    const ValueType type = valueTypeOf(group.code);
    if (type == ValueType::Text || type == ValueType::Bytes)
        return;
    // An empty value stays 0, and a leading plus goes because from_chars does not accept one. Only
    // a value that does not start with a number fails.
    std::string_view digits = withoutBlanks(group.text);
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    if (!digits.empty() &&
        std::from_chars(digits.data(), digits.data() + digits.size(), group.number).ec ==
            std::errc::invalid_argument)
        fail();
}

void RecordReader::readBinaryGroup(Group& group)
{
    constexpr int longCodeMark = 255;
    // Files with short codes put 255 before a code that needs two bytes. The others go straight to
    // the two-byte read.
    group.code = shortCodes_ ? uchar(*take(1)) : longCodeMark;
    if (group.code == longCodeMark)
        group.code = qFromLittleEndian<qint16>(take(2));

    switch (valueTypeOf(group.code)) {
    case ValueType::Text:
        // Without a closing null the text takes all that is left, and the extra byte asked for
        // next makes take() fail.
        group.text = rest_.substr(0, rest_.find('\0'));
        take(group.text.size() + 1);
        break;
    case ValueType::Real:
        group.number = qFromLittleEndian<double>(take(8));
        break;
    case ValueType::Byte:
        group.number = *take(1);
        break;
    case ValueType::Int16:
        group.number = qFromLittleEndian<qint16>(take(2));
        break;
    case ValueType::Int32:
        group.number = qFromLittleEndian<qint32>(take(4));
        break;
    case ValueType::Int64:
        group.number = double(qFromLittleEndian<qint64>(take(8)));
        break;
    case ValueType::Bytes:
        take(uchar(*take(1)));
        break;
    }
}

std::string_view RecordReader::takeLine()
{
    std::string_view line = rest_.substr(0, rest_.find('\n'));
    // The last line may lack its newline, and remove_prefix must not go past the end.
    rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
    while (line.ends_with('\r'))
        line.remove_suffix(1);
    ++line_;
    return line;
}

const char* RecordReader::take(size_t count)
{
    if (count > rest_.size())
        fail();
    const char* start = rest_.data();
    rest_.remove_prefix(count);
    return start;
}

void RecordReader::fail() const
{
    if (binary_)
        throw Error(tr("Ce fichier DXF est incomplet."));
    throw Error(line_ == 1 ? tr("Ce fichier n'est pas un fichier DXF.")
                           : tr("Ce fichier DXF est endommagé ( ligne %1 ).").arg(line_));
}

} // namespace quimbel::cad
