#pragma once

#include "core/foundation/geometry/point.h"

#include <QString>

namespace quimbel {

/// The unit in which lengths are shown; `uRe` is relative to the frame marks, `uPas` grid steps.
enum class TUnite { uMm, uCm, uM, uRe, uPas, uInch };

constexpr TUnite lastOf(TUnite)
{
    return TUnite::uInch;
}

/// With a point, at most `decimals` decimals and no trailing zero: 2.5, 3.
QString ReelEnTexte(int decimals, double value);
/// A length of the model, in millimetres and without the unit: 250 gives "2.5".
QString millimetreText(double hundredths);
/// The user's decimal separator.
QChar decimalSeparator();

QString TexteDeuxChiffres(int number);
QString TexteTroisChiffres(int number);
/// With at least 1, 2 or 3 digits; empty for any other count.
QString TexteNumeroFormat(int number, int digits);
QString CompleterParZeros(const QString& text, int width);

/// "1er folio", "1ère borne", "2ème borne".
QString TexteOrdinal(const QString& word, int rank, bool masculine);
/// "name:3"; empty for number 0.
QString TexteNomNumero(int number, const QString& name);
QString AccorderPluriel(const QString& word, qsizetype count);

/// 1 gives A, 26 Z, 27 AA, 703 AAA, as columns are named.
QString NumeroEnLettres(int number);
/// The inverse for one to three letters of either case; 0 for another length.
int LettresEnNumero(const QString& letters);

enum class BooleanWords { VraiFaux = 1, ON, ouiNon, OuiNon, Active };
QString TexteBooleen(bool value, BooleanWords words = BooleanWords::ouiNon);

QString TexteCoordonnees(TPoint point);
/// Eight hexadecimal digits that tell one object from another in a report.
QString TexteAdresseObjet(const void* object);

} // namespace quimbel
