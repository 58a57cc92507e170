/*
 * Turns the text of macro cells into numbers and positions, and pads numbers for display; bad text
 * gives an empty optional rather than a partial value.
 */
#include "core/model/macro/macro_parameters.h"

#include <QRegularExpression>
#include <QStringList>

namespace quimbel::macro {

namespace {

constexpr int positionParts = 2;

} // namespace

std::optional<int> wholeNumber(const QString& text)
{
    static const QRegularExpression decimal("^-?[0-9]+$");
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    // The pattern lets through digits too large for an int: "3000000000" matches, then toInt
    // refuses it.
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<TPoint> macroPosition(const QString& text)
{
    QStringList parts = text.split(';');
    // "1000;2000;" splits into three parts, the last empty, and is accepted; "1000;2000;5" keeps
    // three and is refused.
    if (parts.size() == positionParts + 1 && parts.back().isEmpty())
        parts.removeLast();
    if (parts.size() != positionParts)
        return std::nullopt;
    const auto x = wholeNumber(parts[0].trimmed());
    const auto y = wholeNumber(parts[1].trimmed());
    if (!x || !y)
        return std::nullopt;
    return TPoint{*x, *y};
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

} // namespace quimbel::macro
