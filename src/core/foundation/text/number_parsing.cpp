/*
 * Reads integers, reals, numbered names and product sizes out of texts, giving nothing when the
 * text does not fit. LireEntier and LireReel narrow what Qt's conversions accept, and the tests,
 * splits and dimensions rest on them, so what these two refuse is refused by their callers as
 * well. Shifting the number of a name splits it, computes, and joins it again.
 */
#include "core/foundation/text/number_parsing.h"

#include "core/foundation/text/characters.h"
#include "core/foundation/text/cutting.h"

#include <algorithm>
#include <cmath>

namespace quimbel {
namespace {

bool startsNumber(QChar c)
{
    return isDigit(c) || c == u'-';
}

// Adds in 64 bits, so that 2147483647 plus 1 does not overflow. The number is written anew without
// its leading zeros: "A007" shifted by 1 gives "A8".
QString withNumberShifted(const QString& text, int shift)
{
    const auto parts = SeparerPrefixeNombre(text);
    return parts ? parts->text + QString::number(qint64(parts->number) + shift) : text;
}

std::optional<double> readDimension(const QString& text)
{
    return LireReelLocal(GarderChiffres(text, true));
}

} // namespace

std::optional<int> LireEntier(QStringView text)
{
    // Qt ignores blanks after a number; requiring a final digit refuses "12 ".
    if (text.isEmpty() || !isDigit(text.back()))
        return std::nullopt;
    bool valid = false;
    const int value = text.toInt(&valid);
    return valid ? std::optional(value) : std::nullopt;
}

std::optional<double> LireReel(QStringView text)
{
    if (text.isEmpty() || text.back().isSpace())
        return std::nullopt;
    bool valid = false;
    const double value = text.toDouble(&valid);
    // Qt also reads "inf" and "nan", which the finite test turns away.
    return valid && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<double> LireReelLocal(QStringView text)
{
    // Every comma becomes a point, so "1.234,5" holds two points and is refused.
    return text.contains(u',') ? LireReel(text.toString().replace(u',', u'.')) : LireReel(text);
}

bool EstEntier(QStringView text)
{
    // LireEntier refuses an empty text, so `front` is only reached when there is a character. The
    // second test turns away " 12" and "+12", which LireEntier accepts.
    return LireEntier(text) && startsNumber(text.front());
}

bool EstReel(QStringView text)
{
    return LireReel(text).has_value();
}

bool EstNombre(QStringView text)
{
    return EstReel(text);
}

double TexteEnReel(QStringView text)
{
    return LireReel(text).value_or(0);
}

std::optional<NumberedText> SeparerPrefixeNombre(QStringView text)
{
    // Without a digit or "-", `start` is the size of the text and the empty rest is refused. "K1A"
    // fails as well, because the rest is "1A".
    const qsizetype start = std::ranges::find_if(text, startsNumber) - text.begin();
    if (const auto number = LireEntier(text.sliced(start)))
        return NumberedText{text.first(start).toString(), *number};
    return std::nullopt;
}

std::optional<NumberedText> SeparerNombreSuffixe(QStringView text)
{
    // A "-" counts as part of the number wherever it stands: "12-KM" tries "12-" and gives
    // nothing.
    const qsizetype end = std::ranges::find_if_not(text, startsNumber) - text.begin();
    const auto number = LireEntier(text.first(end));
    if (!number || end == text.size())
        return std::nullopt;
    return NumberedText{text.sliced(end).toString(), *number};
}

std::optional<NumberedText> SeparerTexteNombre(QStringView text, bool numberFirst)
{
    return numberFirst ? SeparerNombreSuffixe(text) : SeparerPrefixeNombre(text);
}

QString IncrementerNumeroTexte(const QString& text)
{
    return withNumberShifted(text, 1);
}

QString DecrementerNumeroTexte(const QString& text)
{
    return withNumberShifted(text, -1);
}

std::optional<ProductSize> LireTailleLxHxP(const QString& text)
{
    // Both signs become "x", so one cut serves for either: "600*400x250" gives "600" and
    // "400x250", and the next cut parts the last two.
    const auto first = CouperAuPremierCaractere(QString(text).replace(u'*', u'x'), u'x');
    if (!first)
        return std::nullopt;

    const auto second = CouperAuPremierCaractere(first->after, u'x');
    const auto width = readDimension(first->before);
    const auto height = readDimension(second ? second->before : first->after);
    // Without a second "x" the depth is the default -1, a value that is present and so passes the
    // test below.
    const auto depth = second ? readDimension(second->after) : ProductSize().depth;
    if (!width || !height || !depth)
        return std::nullopt;
    return ProductSize{*width, *height, *depth};
}

bool TailleLxHxPValide(const QString& text)
{
    return LireTailleLxHxP(text).has_value();
}

} // namespace quimbel
