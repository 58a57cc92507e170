/*
 * Joins a prefix and a number into a name, padding the number before joining so that the zeros
 * stay next to its digits.
 */
#include "core/model/symbol/designator.h"

#include "core/foundation/text/number_text.h"

namespace quimbel {

QString ComposerNumeroPrefixe(const QString& text, int number, const TOptionCNom& composition)
{
    QString digits = QString::number(number);
    if (composition.NbChiffre.Imposer)
        digits = CompleterParZeros(digits, composition.NbChiffre.Valeur);
    return composition.Inverse ? digits + text : text + digits;
}

} // namespace quimbel
