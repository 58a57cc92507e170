#pragma once

#include <QString>

namespace quimbel {

/// Only 0 to 9, where QChar::isDigit() takes those of every script.
constexpr bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

enum class LetterCase { Upper, Lower, NotALetter };

/// Only A to Z and a to z are letters here.
constexpr LetterCase GenreCaractere(QChar c)
{
    if (c >= u'A' && c <= u'Z')
        return LetterCase::Upper;
    return c >= u'a' && c <= u'z' ? LetterCase::Lower : LetterCase::NotALetter;
}

int CompterCaracteresEnsemble(QStringView set, QStringView text);
int CompterChiffres(QStringView text);
int CompterLettres(QStringView text);

/// Keeps the digits and, on request, the decimal separator, be it a point or a comma.
QString GarderChiffres(QString text, bool withDecimalSeparator = false);
/// Keeps blanks, digits and unaccented letters.
QString GarderLettresChiffres(QString text);

/// Empty, or made of blanks.
bool TexteBlanc(QStringView text);
bool SansCaractereJoker(QStringView text);
void MessageJokersInterdits();

} // namespace quimbel
