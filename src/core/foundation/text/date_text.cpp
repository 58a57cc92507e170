/*
 * Formats dates by a pattern, compares dates held as text, and converts dates to and from
 * fractional day numbers. The formatter cuts the pattern into runs of one letter, translates each
 * run into Qt's own pattern and lets a French locale write it. The weekday and creation texts
 * build on that formatter. Both day number conversions count from the same day zero, so each
 * undoes the other to the millisecond within the accepted range.
 */
#include "core/foundation/text/date_text.h"

#include "core/foundation/line_format/syntax.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace quimbel {
namespace {

// A double, so that the division in dayNumberOf keeps the fraction of the day.
constexpr double millisecondsPerDay = 24 * 3600 * 1000;

QDate dayZero()
{
    return {1899, 12, 30};
}

/// Qt's pattern for a run of one letter of ours; empty for a character that stands for itself.
QString qtDatePattern(QChar letter, qsizetype count, bool afterHours)
{
    // Longer runs are cut to the longest form that Qt knows: "ddddd" acts as "dddd".
    const auto repeated = [count](char16_t c, qsizetype most) {
        return QString(std::min(count, most), c);
    };
    switch (letter.unicode()) {
    case u'd':
        return repeated(u'd', 4);
    case u'm':
        // The same letter means minutes right after the hours and the month elsewhere: in "dd/mm
        // hh:mm" the first "mm" is the month, the second the minutes.
        return afterHours ? repeated(u'm', 2) : repeated(u'M', 4);
    case u'y':
        return count > 2 ? "yyyy" : "yy";
    case u'h':
        return repeated(u'H', 2);
    case u'n':
        return repeated(u'm', 2);
    case u's':
        return repeated(u's', 2);
    case u'z':
        return "zzz";
    default:
        return {};
    }
}

// Puts the year first so that comparing the arrays element by element follows time: 31/12/2024
// comes before 01/01/2025. The numbers are not checked against the calendar.
std::optional<std::array<int, 3>> yearMonthDay(const QString& text, QChar separator)
{
    const QStringList parts = DecouperTexte(text, separator);
    if (parts.size() != 3)
        return std::nullopt;
    const auto day = LireEntier(parts[0]);
    const auto month = LireEntier(parts[1]);
    const auto year = LireEntier(parts[2]);
    if (!day || !month || !year)
        return std::nullopt;
    return std::array{*year, *month, *day};
}

} // namespace

QString formatDateTime(const QString& pattern, const QDateTime& when)
{
    const QLocale french(QLocale::French, QLocale::France);
    QString text;
    bool afterHours = false;
    for (qsizetype start = 0, end = 0; start < pattern.size(); start = end) {
        const QChar letter = pattern[start].toLower();
        end = start + 1;
        if (letter == u'\'' || letter == u'"') {
            // Copies the quoted text without its quotes. A quote left open runs to the end of the
            // pattern; `end` then passes the size, which still stops the outer loop.
            while (end < pattern.size() && pattern[end] != letter)
                text += pattern[end++];
            ++end;
            continue;
        }
        while (end < pattern.size() && pattern[end].toLower() == letter)
            ++end;
        const QString field = qtDatePattern(letter, end - start, afterHours);
        if (field.isEmpty()) {
            // Taken from the pattern rather than from `letter`, which is in lower case.
            text += pattern.sliced(start, end - start);
        } else {
            text += french.toString(when, field);
            // Separators and quoted text do not reach this line, so the ":" of "hh:mm" leaves the
            // flag set; the next date or time field other than hours clears it.
            afterHours = letter == u'h';
        }
    }
    return text;
}

QString TexteJourDateHeure(const QString& dateFormat, const QDateTime& when)
{
    const QStringList weekdays = {tr("Lundi"),    tr("Mardi"),  tr("Mercredi"), tr("Jeudi"),
                                  tr("Vendredi"), tr("Samedi"), tr("Dimanche")};
    // Qt numbers the days from 1 for Monday. An invalid date has day 0, and `value` then gives an
    // empty text instead of reading out of range.
    return QStringList{weekdays.value(when.date().dayOfWeek() - 1),
                       formatDateTime(dateFormat, when), tr("à"), when.toString("HH:mm:ss")}
        .join(u' ');
}

QString TexteDateCreation(const QString& dateFormat)
{
    return tr("Date de création: ") + TexteJourDateHeure(dateFormat);
}

std::optional<int> ComparerDateTexte(const QString& a, const QString& b, QChar separator)
{
    const auto first = yearMonthDay(a, separator);
    const auto second = yearMonthDay(b, separator);
    if (!first || !second)
        return std::nullopt;
    return compareValues(*first, *second);
}

QDateTime dateFromDayNumber(double days)
{
    constexpr double farthestDay = 2958465; // 31 December 9999
    // Written as a negation so that NaN, for which every comparison is false, is refused too. The
    // result is then an invalid date.
    if (!(std::abs(days) <= farthestDay))
        return {};
    // Rounding down keeps the time positive before day zero: -1.25 becomes day -2 and 0.75, which
    // is 28 December 1899 at 18:00.
    const double whole = std::floor(days);
    // The added half rounds to the nearest millisecond, as the conversion to int truncates. The
    // upper bound keeps a fraction just under 1 from reaching 24:00, which is no valid time.
    const double time = std::min((days - whole) * millisecondsPerDay + 0.5, millisecondsPerDay - 1);
    return {dayZero().addDays(qint64(whole)), QTime::fromMSecsSinceStartOfDay(int(time))};
}

double dayNumberOf(const QDateTime& when)
{
    return double(dayZero().daysTo(when.date())) +
           when.time().msecsSinceStartOfDay() / millisecondsPerDay;
}

} // namespace quimbel
