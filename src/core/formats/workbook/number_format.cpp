#include "core/formats/workbook/number_format.h"

#include "core/foundation/text/number_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <map>

namespace quimbel {
namespace {

constexpr double secondsPerDay = 86400;
constexpr double lastDay = 2958465; // 31 December 9999.

QDateTime dayZero()
{
    return {QDate(1899, 12, 30), QTime(0, 0), Qt::UTC};
}

struct FormatToken {
    enum Kind { literal, digits, date } kind;
    QString text;
};

using FormatSection = std::vector<FormatToken>;

/// The sections are those of positive numbers, of negative ones and of zero.
std::vector<FormatSection> parseFormat(const QString& format)
{
    static const QRegularExpression token(
        R"re("([^"]*)"|\\(.)|\[\$([^\]-]*)[^\]]*\]|\[[^\]]*\]|[_*].|(general|@|[0#?][0#?,.]*(?:e[+-]0+)?))re"
        R"re(|(am/pm|y+|m+|d+|h+|s+)|(;)|(.))re",
        QRegularExpression::CaseInsensitiveOption);
    enum Group { quoted = 1, escaped, currency, digits, date, separator, other };

    std::vector<FormatSection> sections(1);
    for (const QRegularExpressionMatch& match : token.globalMatch(format)) {
        const int group = match.lastCapturedIndex();
        if (group == separator)
            sections.emplace_back();
        else if (group == digits)
            sections.back().push_back({FormatToken::digits, match.captured().toLower()});
        else if (group == date)
            sections.back().push_back({FormatToken::date, match.captured().toLower()});
        else if (group != 0)
            sections.back().push_back({FormatToken::literal, match.captured(group)});
    }
    return sections;
}

bool hasDateToken(const FormatSection& section)
{
    return std::ranges::count(section, FormatToken::date, &FormatToken::kind) > 0;
}

QString generalNumber(double value)
{
    constexpr int significantDigits = 15;
    return QString::number(value, 'g', significantDigits).replace('.', decimalSeparator());
}

QString digitsText(double value, const QString& pattern)
{
    if (pattern == "general" || pattern == "@")
        return generalNumber(value);

    constexpr qsizetype mostDecimals = 15;
    const QString whole = pattern.section('.', 0, 0);
    const QString fraction = pattern.section('.', 1).section('e', 0, 0).left(mostDecimals);
    if (pattern.contains('e'))
        return QString::number(value, 'E', int(fraction.size())).replace('.', decimalSeparator());

    const QString text = QString::number(value, 'f', int(fraction.size()));
    QString units = text.section('.', 0, 0).rightJustified(whole.count('0'), '0');
    for (qsizetype at = units.size() - 3; at > 0 && whole.contains(','); at -= 3)
        units.insert(at, ' ');
    QString decimals = text.section('.', 1);
    while (decimals.size() > fraction.count('0') && decimals.endsWith('0'))
        decimals.chop(1);
    return decimals.isEmpty() ? units : units + decimalSeparator() + decimals;
}

QString numberText(double value, const FormatSection& section)
{
    if (std::ranges::count(section, QStringLiteral("%"), &FormatToken::text) > 0)
        value *= 100;
    QString text;
    bool written = false;
    for (const FormatToken& token : section) {
        if (token.kind == FormatToken::literal)
            text += token.text;
        else if (!std::exchange(written, true))
            text += digitsText(value, token.text);
    }
    return text;
}

/// "m" is the minute after hours or before seconds, else the month.
QString dateText(const QDateTime& date, const FormatSection& section)
{
    QStringList codes;
    for (const FormatToken& token : section) {
        if (token.kind == FormatToken::date)
            codes.push_back(token.text);
    }
    const QLocale french(QLocale::French);
    QString text;
    qsizetype index = 0;
    for (const FormatToken& token : section) {
        if (token.kind == FormatToken::literal)
            text += token.text;
        if (token.kind != FormatToken::date)
            continue;
        const bool isMinute =
            codes.value(index - 1).startsWith('h') || codes.value(index + 1).startsWith('s');
        const bool isMonth = token.text.startsWith('m') && !isMinute;
        if (token.text != "am/pm") // Hours always run to 24.
            text += french.toString(date, isMonth ? token.text.toUpper() : token.text);
        ++index;
    }
    return text.trimmed();
}

} // namespace

QString formatNumber(double value, const QString& format)
{
    if (format.isEmpty() || !std::isfinite(value))
        return generalNumber(value);

    const std::vector<FormatSection> sections = parseFormat(format);
    if (hasDateToken(sections.front())) {
        const QDateTime date = dateOfDays(value);
        return date.isValid() ? dateText(date, sections.front()) : generalNumber(value);
    }
    if (value < 0)
        return sections.size() > 1 ? numberText(-value, sections[1])
                                   : '-' + numberText(-value, sections[0]);
    return numberText(value, sections[value == 0 && sections.size() > 2 ? 2 : 0]);
}

bool isDateFormat(const QString& format)
{
    return !format.isEmpty() && hasDateToken(parseFormat(format).front());
}

QString plainDateFormat(double days)
{
    if (days < 1)
        return "hh:mm:ss";
    return days == std::floor(days) ? "dd/mm/yyyy" : "dd/mm/yyyy hh:mm:ss";
}

QString builtInNumberFormat(int id)
{
    static const std::map<int, QString> formats{
        {1, "0"},          {2, "0.00"},    {3, "#,##0"},     {4, "#,##0.00"},
        {9, "0%"},         {10, "0.00%"},  {11, "0.00E+00"}, {14, "dd/mm/yyyy"},
        {15, "dd-mmm-yy"}, {16, "dd-mmm"}, {17, "mmm-yy"},   {18, "h:mm"},
        {19, "h:mm:ss"},   {20, "hh:mm"},  {21, "hh:mm:ss"}, {22, "dd/mm/yyyy hh:mm"},
        {37, "#,##0"},     {38, "#,##0"},  {39, "#,##0.00"}, {40, "#,##0.00"},
        {45, "mm:ss"},     {46, "h:mm:ss"}};
    const auto found = formats.find(id);
    return found == formats.end() ? QString() : found->second;
}

QDateTime dateOfDays(double days)
{
    return days >= 0 && days <= lastDay ? dayZero().addSecs(std::llround(days * secondsPerDay))
                                        : QDateTime();
}

double daysOfDate(const QDateTime& date)
{
    return double(dayZero().secsTo({date.date(), date.time(), Qt::UTC})) / secondsPerDay;
}

} // namespace quimbel
