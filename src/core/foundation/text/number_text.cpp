/*
 * Writes numbers, ranks, booleans, coordinates and addresses as text for display. Reals are
 * written with a point whatever the locale, and the user's separator is offered apart. Fixed-width
 * integers share one padding helper. Column letters are converted both ways by a numbering in base
 * 26 that has no zero.
 */
#include "core/foundation/text/number_text.h"

#include "core/foundation/text/cutting.h"
#include "core/foundation/text/translate.h"

#include <QLocale>

namespace quimbel {
namespace {

constexpr int alphabetSize = 26;

QString zeroPadded(int number, int digits)
{
    const QString text = QString::number(number);
    // Padding goes to the left of the whole text, so -5 in three digits would become "0-5";
    // negative numbers are left as they are.
    return number < 0 ? text : CompleterParZeros(text, digits);
}

} // namespace

QString ReelEnTexte(int decimals, double value)
{
    QString text = QString::number(value, 'f', decimals);
    // Zeros are removed only behind a point; otherwise 100 without decimals would shrink to "1".
    if (text.contains(u'.')) {
        text = EnleverCaracteresFinaux(text, u"0");
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A small negative value can round to zero: -0.001 with 2 decimals goes from "-0.00" to "-0",
    // and then loses its sign.
    return text == u"-0" ? QStringLiteral("0") : text;
}

QString millimetreText(double hundredths)
{
    return ReelEnTexte(2, hundredths / 100);
}

QChar decimalSeparator()
{
    return QLocale().decimalPoint().front();
}

QString TexteDeuxChiffres(int number)
{
    return zeroPadded(number, 2);
}

QString TexteTroisChiffres(int number)
{
    return zeroPadded(number, 3);
}

QString TexteNumeroFormat(int number, int digits)
{
    // The count is a minimum: 1234 with 3 digits stays "1234".
    return digits >= 1 && digits <= 3 ? zeroPadded(number, digits) : QString();
}

QString CompleterParZeros(const QString& text, int width)
{
    return text.rightJustified(width, u'0');
}

QString TexteOrdinal(const QString& word, int rank, bool masculine)
{
    const QString first = masculine ? tr("1er") : tr("1ère");
    return (rank == 1 ? first : QString::number(rank) + tr("ème")) + u' ' + word.toLower();
}

QString TexteNomNumero(int number, const QString& name)
{
    return number == 0 ? QString() : name + u':' + QString::number(number);
}

QString AccorderPluriel(const QString& word, qsizetype count)
{
    // As in French, 0 and 1 take the singular.
    return count < 2 ? word : word + u's';
}

QString NumeroEnLettres(int number)
{
    QString letters;
    // The digits run from 1 to 26, hence the minus one in both places. For 28, 27 % 26 = 1 gives
    // B, then 27 / 26 = 1 gives A: "AB". Zero and negative numbers give an empty text.
    for (; number > 0; number = (number - 1) / alphabetSize)
        letters.prepend(QChar(u'A' + (number - 1) % alphabetSize));
    return letters;
}

int LettresEnNumero(const QString& letters)
{
    // Three letters reach at most "ZZZ", 18278, so the sum cannot overflow.
    if (letters.size() > 3)
        return 0;
    int number = 0;
    // "AB" gives 1, then 1 * 26 + 2 = 28. The characters are not checked to be letters.
    for (const QChar letter : letters)
        number = number * alphabetSize + letter.toUpper().unicode() - u'A' + 1;
    return number;
}

QString TexteBooleen(bool value, BooleanWords words)
{
    switch (words) {
    case BooleanWords::VraiFaux:
        return value ? tr("vrai") : tr("faux");
    case BooleanWords::ON:
        return value ? tr("O") : tr("N");
    case BooleanWords::ouiNon:
        return value ? tr("oui") : tr("non");
    case BooleanWords::OuiNon:
        // Calls itself with the default words, so "oui" becomes "Oui".
        return MajusculeInitiale(TexteBooleen(value));
    case BooleanWords::Active:
        return MajusculeInitiale(value ? tr("activé") : tr("non activé"));
    }
    return {};
}

QString TexteCoordonnees(TPoint point)
{
    // Joined rather than formatted: journals write one for every object that they place.
    return u'[' + QString::number(point.X) + u',' + QString::number(point.Y) + u']';
}

QString TexteAdresseObjet(const void* object)
{
    // Keeps the low 32 bits of the address, which fill the eight digits.
    return QString::asprintf("%08X", quint32(reinterpret_cast<quintptr>(object)));
}

} // namespace quimbel
