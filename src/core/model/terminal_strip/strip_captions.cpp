/*
 * Gives the captions of a strip's style, splitting modes and separators, the last two being sets
 * of bits joined with commas.
 */
#include "core/model/terminal_strip/strip_captions.h"

#include "core/foundation/text/translate.h"

#include <QStringList>

namespace quimbel {

namespace {

// Bit n picks captions[n]: 5 has bits 0 and 2, so the separators read "1, 3". Bits past the list
// are ignored, and 0 gives an empty text.
QString captionsOfBits(int bits, const QStringList& captions)
{
    QStringList chosen;
    for (int bit = 0; bit < captions.size(); ++bit) {
        if (bits >> bit & 1)
            chosen << captions[bit];
    }
    return chosen.join(", ");
}

} // namespace

QString TextePaysBornier(TPaysBornier style)
{
    if (style == TPaysBornier::pbFR)
        return tr("France");
    return style == TPaysBornier::OldpbSU ? tr("Suisse") : tr("France [Ancien Suisse]");
}

QString TexteSetModeFractionner(int modes)
{
    return captionsOfBits(
        modes, {tr("Aucun"), tr("Max borne"), tr("Max étage"), tr("Par bloc"), tr("Par Folio")});
}

QString TexteSetSeparateur(int separators)
{
    return captionsOfBits(separators, {"1", "2", "3", "4"});
}

} // namespace quimbel
