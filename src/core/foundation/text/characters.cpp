/*
 * Counts, filters and tests the characters of a text, with digits and letters limited to the ASCII
 * ranges of isDigit and GenreCaractere.
 */
#include "core/foundation/text/characters.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

#include <algorithm>

namespace quimbel {
namespace {

bool isPlainLetter(QChar c)
{
    return GenreCaractere(c) != LetterCase::NotALetter;
}

} // namespace

int CompterCaracteresEnsemble(QStringView set, QStringView text)
{
    // Each character of the text counts once, however often the set repeats it, and letter case
    // matters.
    return int(std::ranges::count_if(text, [set](QChar c) { return set.contains(c); }));
}

int CompterChiffres(QStringView text)
{
    return int(std::ranges::count_if(text, isDigit));
}

int CompterLettres(QStringView text)
{
    // "Été" counts as 1, for the t alone.
    return int(std::ranges::count_if(text, isPlainLetter));
}

QString GarderChiffres(QString text, bool withDecimalSeparator)
{
    // "1,5 mm" gives "1,5" with the separator and "15" without. Every point and comma is then
    // kept, so the result need not be a valid number.
    return text.removeIf([=](QChar c) {
        return !isDigit(c) && !(withDecimalSeparator && (c == u'.' || c == u','));
    });
}

QString GarderLettresChiffres(QString text)
{
    return text.removeIf([](QChar c) { return c != u' ' && !isDigit(c) && !isPlainLetter(c); });
}

bool TexteBlanc(QStringView text)
{
    // Stops at the first letter, which nearly every text has at its start.
    return std::ranges::all_of(text, [](QChar letter) { return letter == u' '; });
}

bool SansCaractereJoker(QStringView text)
{
    return !text.contains(u'*') && !text.contains(u'?');
}

void MessageJokersInterdits()
{
    AfficherMessage(tr("Les caractères * et ? sont interdits."));
}

} // namespace quimbel
