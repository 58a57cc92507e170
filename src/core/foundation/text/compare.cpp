/*
 * Orders and matches texts. ComparerRepere cuts both texts into runs with takeRun, giving digits
 * to compareDigitRuns and the rest to ComparerTexte, and ComparerEntierOuTexte puts negative
 * numbers in front of that order. The ordering functions return -1, 0 or 1, so that sort criteria
 * can be chained.
 */
#include "core/foundation/text/compare.h"

#include "core/foundation/text/characters.h"
#include "core/foundation/text/number_parsing.h"

#include <QCollator>

namespace quimbel {
namespace {

Qt::CaseSensitivity sensitivity(bool ignoreCase)
{
    return ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

/// Removes the leading run of digits, or of other characters, and returns it.
QStringView takeRun(QStringView& text, bool digits)
{
    qsizetype length = 0;
    while (length < text.size() && isDigit(text[length]) == digits)
        ++length;
    const QStringView run = text.first(length);
    text = text.sliced(length);
    return run;
}

QStringView withoutLeadingZeros(QStringView digits)
{
    // The last digit stays, so "000" becomes "0" and still comes after an empty run.
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits;
}

/// By value, however long the runs; no digit at all comes first.
int compareDigitRuns(QStringView a, QStringView b)
{
    a = withoutLeadingZeros(a);
    b = withoutLeadingZeros(b);
    // Without leading zeros the longer run is the greater: 9 < 10 by size. Equal sizes compare as
    // text, so no number is built that could overflow.
    return a.size() != b.size() ? compareValues(a.size(), b.size())
                                : compareValues(a.compare(b), 0);
}

} // namespace

int ComparerTexte(QStringView a, QStringView b)
{
    static const QCollator collator = [] {
        QCollator french(QLocale(QLocale::French, QLocale::France));
        french.setCaseSensitivity(Qt::CaseInsensitive);
        return french;
    }();
    return a == b ? 0 : compareValues(collator.compare(a, b), 0);
}

int ComparerRepere(QStringView a, QStringView b)
{
    // For K1A against K1, "K" and 1 tie, then "A" against an empty run gives 1. Each pass shortens
    // a text that is not empty, so the loop ends.
    while (!a.isEmpty() || !b.isEmpty()) {
        if (const int order = ComparerTexte(takeRun(a, false), takeRun(b, false)))
            return order;
        if (const int order = compareDigitRuns(takeRun(a, true), takeRun(b, true)))
            return order;
    }
    return 0;
}

int ComparerEntierOuTexte(QStringView a, QStringView b)
{
    // Anything but a negative number counts as 0: "-5" against "K1" compares -5 with 0 and comes
    // first.
    const int negativeA = std::min(LireEntier(a).value_or(0), 0);
    const int negativeB = std::min(LireEntier(b).value_or(0), 0);
    return negativeA || negativeB ? compareValues(negativeA, negativeB) : ComparerRepere(a, b);
}

bool TextesEgaux(QStringView a, QStringView b, bool ignoreCase)
{
    return a.compare(b, sensitivity(ignoreCase)) == 0;
}

bool ContientTexte(QStringView part, QStringView text, bool ignoreCase)
{
    // Qt finds an empty part in any text, hence the first test.
    return !part.isEmpty() && text.contains(part, sensitivity(ignoreCase));
}

bool TermineParTexte(QStringView part, QStringView text, bool ignoreCase)
{
    return !part.isEmpty() && text.endsWith(part, sensitivity(ignoreCase));
}

} // namespace quimbel
