#include "core/foundation/line_format/line_reader.h"

#include "core/foundation/text/translate.h"

#include <QHash>

#include <cmath>
#include <optional>
#include <utility>

namespace quimbel {

namespace {

/// Nearly every field of a document is a short run of digits, for which toInt() is slow.
std::optional<int> parseShortInteger(QStringView field)
{
    constexpr int safeDigits = 9;
    const bool negative = field.startsWith(u'-');
    const QStringView digits = negative ? field.sliced(1) : field;
    if (digits.isEmpty() || digits.size() > safeDigits)
        return {};

    int value = 0;
    for (const QChar character : digits) {
        const unsigned digit = character.unicode() - u'0';
        if (digit > 9)
            return {};
        value = value * 10 + int(digit);
    }
    return negative ? -value : value;
}

/// Room kept for the next line; a longer text is given back to the heap.
constexpr qsizetype largestSpareText = 4096;

thread_local QString spare;

QString quotedField(QStringView field)
{
    constexpr int longestShown = 40;
    return u'\'' + field.left(longestShown).toString() + u'\'';
}

} // namespace

QString LineReader::spareText()
{
    return std::exchange(spare, QString());
}

LineReader::~LineReader()
{
    // A text that a copy of this reader still shares is not written over: writing detaches it.
    if (owned_.isDetached() && owned_.capacity() <= largestSpareText &&
        owned_.capacity() > spare.capacity())
        spare = std::move(owned_);
}

void LineReader::reserved(int count)
{
    for (int skipped = 0; skipped < count && !atEnd(); ++skipped)
        nextField();
}

void LineReader::shared(QString& text)
{
    constexpr int poolLimit = 4096;
    thread_local QHash<QStringView, QString> pool; // Each key views its own value.

    const QStringView field = nextField();
    if (const auto known = pool.constFind(field); known != pool.cend()) {
        text = *known;
        return;
    }
    if (pool.size() >= poolLimit)
        pool.clear();
    text = field.toString();
    pool.insert(text, text);
}

QStringView LineReader::nextField()
{
    if (atEnd())
        fail(tr("il manque un champ"));

    const qsizetype start = position_;
    qsizetype end = start;
    while (end < text_.size() && text_.utf16()[end] != fieldMark)
        ++end;
    position_ = end + 1;
    return text_.sliced(start, end - start);
}

int LineReader::remaining() const
{
    if (atEnd())
        return 0;
    const QStringView rest = text_.sliced(position_);
    return int(rest.count(QChar(fieldMark))) + (rest.endsWith(fieldMark) ? 0 : 1);
}

void LineReader::fail(const QString& reason) const
{
    throw FormatError(reason, number_);
}

void LineReader::failCount(int count) const
{
    fail(tr("le nombre %1 ne correspond pas au contenu de la ligne").arg(count));
}

void LineReader::read(int& value)
{
    const QStringView field = nextField();
    if (const std::optional<int> parsed = parseShortInteger(field)) {
        value = *parsed;
        return;
    }
    bool valid = false;
    value = field.toInt(&valid);
    if (!valid)
        fail(tr("%1 n'est pas une valeur entière correcte").arg(quotedField(field)));
}

void LineReader::read(double& value)
{
    const QStringView field = nextField();
    bool valid = false;
    // A decimal comma is read as a point; nearly every number has neither, and needs no copy.
    value = field.contains(u',') ? field.toString().replace(u',', u'.').toDouble(&valid)
                                 : field.toDouble(&valid);
    if (!valid || !std::isfinite(value))
        fail(tr("%1 n'est pas une valeur réelle correcte").arg(quotedField(field)));
}

int LineReader::readOrdinal(int last)
{
    const int ordinal = next<int>();
    if (ordinal < 0 || ordinal > last)
        fail(tr("le code %1 est hors limites").arg(ordinal));
    return ordinal;
}

} // namespace quimbel
