/*
 * Turns numbering modes and folio ranks into translated display text, and picks a panel colour for
 * the mode.
 */
#include "core/model/folio/folio_numbering.h"

#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include <QStringList>

namespace quimbel {

QString TexteGestionNumeroFolio(TGestionNumeroFolio mode)
{
    // The texts stand in the order of the enumeration; a value beyond them gives an empty string.
    return QStringList{tr("Ordre"), tr("Nom"), tr("Numéro")}.value(int(mode));
}

TColor CouleurSelonGestionNumeroFolio(TGestionNumeroFolio mode)
{
    return mode == TGestionNumeroFolio::gnfNom ? clOrange : clMoneyGreen;
}

QString TexteFolioSelonCode(int index, TCodeFormatFolio code)
{
    // Users count from 1: index 2 gives number 3, hence `F=3` for `f_qh01`.
    const int number = index + 1;
    switch (code) {
    case TCodeFormatFolio::f_:
        return TexteDeuxChiffres(number);
    case TCodeFormatFolio::f_space:
        return tr("Folio %1").arg(number);
    case TCodeFormatFolio::f_2p:
        return tr("Folio: %1").arg(number);
    case TCodeFormatFolio::f_qh01:
        return tr("F=%1").arg(number);
    case TCodeFormatFolio::f_qh11:
        return tr("F%1").arg(number);
    case TCodeFormatFolio::f_qh12:
        return tr("Fe=%1").arg(number);
    case TCodeFormatFolio::f_qh13:
        return tr("Feuille %1").arg(number);
    case TCodeFormatFolio::f_qh14:
        return tr("( Feuille %1 )").arg(number);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace quimbel
