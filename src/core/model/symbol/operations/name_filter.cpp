/*
 * Turns a filter typed as text into tests on names. splitFilter cuts the text at the commas,
 * AnalyserElementFiltre makes each piece a name, a range or a refusal, and NameFilter holds the
 * accepted ones and answers whether a name is among them. A range is kept as a prefix and two
 * bounds, so its size costs nothing when a name is tested.
 */
#include "core/model/symbol/operations/name_filter.h"

#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"

namespace quimbel {
namespace {

// AnalyserElementFiltre steps over this mark by a fixed two characters, so the two must change
// together.
constexpr auto rangeMark = u"..";
/// A journal line names no more of a range.
constexpr int listedNamesOfRange = 20;

} // namespace

bool NameRange::contains(QStringView name) const
{
    const auto parts = SeparerPrefixeNombre(name);
    if (!parts || !TextesEgaux(parts->text, prefix))
        return false;
    // "KM01" is not one of the names KM1..KM5, which are written without leading zeros.
    const QStringView digits = name.mid(parts->text.size());
    // The size test lets a lone zero through: KM0 belongs to KM0..KM3.
    if (digits.size() > 1 && digits.front() == u'0')
        return false;
    return first <= parts->number && parts->number <= last;
}

QString NameRange::journalLine(QStringView element) const
{
    QStringList names;
    // For KM1..KM30 this lists KM1 to KM20, then adds the total of 30. The 64-bit step keeps the
    // sum with `first` from overflowing near the largest int.
    const qint64 listed = std::min<qint64>(count(), listedNamesOfRange);
    for (qint64 step = 0; step < listed; ++step)
        names.push_back(prefix + QString::number(first + step));
    QString line = element.trimmed().toString() + ": " + names.join(',');
    if (listed < count())
        line += tr(",… ( %1 noms )").arg(count());
    return line;
}

QStringList splitFilter(const QString& text)
{
    if (text.isEmpty())
        return {};
    QStringList elements = text.split(u',');
    // Just one empty element is dropped, and only at the end: "KM1," gives one element, while
    // "KM1,,KM2" gives three with an empty one in the middle.
    if (elements.back().isEmpty())
        elements.pop_back();
    return elements;
}

FilterElement AnalyserElementFiltre(const QString& element)
{
    const qsizetype mark = element.indexOf(rangeMark);
    // A plain name is kept as typed, spaces included, whereas both ends of a range are trimmed.
    if (mark < 0)
        return {.value = element};

    const QString left = element.left(mark).trimmed();
    const QString right = element.mid(mark + 2).trimmed();
    const auto first = SeparerPrefixeNombre(left);
    if (!first)
        return {.refusal = tr("Décomposition lettre/chiffre non valide: ") + left};
    const auto last = SeparerPrefixeNombre(right);
    if (!last)
        return {.refusal = tr("Décomposition lettre/chiffre non valide: ") + right};
    // Equal bounds are refused too: KM5..KM5 is no range.
    if (first->number >= last->number) {
        return {.refusal = tr("Intervalle non croissant: ") + QString::number(first->number) +
                           ".." + QString::number(last->number)};
    }
    if (first->text != last->text)
        return {.refusal = tr("Abréviations non identiques: ") + first->text + " " + last->text};
    return {.value = NameRange{first->text, first->number, last->number}};
}

NameFilter::NameFilter(const QStringList& names) : names_(names) {}

bool NameFilter::contains(QStringView name) const
{
    const auto sameName = [name](const QString& listed) { return TextesEgaux(listed, name); };
    return std::ranges::any_of(names_, sameName) ||
           std::ranges::any_of(ranges_,
                               [name](const NameRange& range) { return range.contains(name); });
}

} // namespace quimbel
