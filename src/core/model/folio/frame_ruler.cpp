/*
 * Describes a frame ruler in words and does the arithmetic of its divisions. `setExtent` stores
 * the ends in counting order, so that `Debut` is where division 0 starts whichever way the ruler
 * runs; the drawing code and `labelAt` both count from there with the signed `step()`.
 */
#include "core/model/folio/frame_ruler.h"

#include "core/foundation/style/fonts.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

QString TexteSensCadre(TTipeSensCadre direction)
{
    return direction == TTipeSensCadre::sCroissant ? tr("Croissant") : tr("Decroissant");
}

QString TexteRepereCadre(TTipeRepereCadre marks, bool fromZero)
{
    if (marks == TTipeRepereCadre::tLettre)
        return tr("Lettre");
    return tr("Chiffre") + (fromZero ? "(0,1,2...)" : "(1,2,3...)");
}

TCadreRepere::TCadreRepere(TTipeRepereCadre marks)
    : Repere(marks),
      Police(PoliceParDefaut()), Style{.ColorT = clBlack, .Width = 5, .ColorInt = clWhite}
{
}

// Reads `Sens`, so it must be called again after the direction changes. For 1000 to 9000, a
// descending ruler gets `Debut` 9000 and `Fin` 1000.
void TCadreRepere::setExtent(int low, int high)
{
    Debut = low;
    Fin = high;
    if (Sens == TTipeSensCadre::sDecroissant)
        std::swap(Debut, Fin);
}

int TCadreRepere::divisionCount() const
{
    // Far more than any sheet can show; it bounds what a damaged file can make us draw.
    constexpr std::int64_t mostDivisions = 2000;
    if (DimA <= 0)
        return 0;
    // The subtraction is done in 64 bits so that distant ends cannot overflow, and `abs` serves
    // both directions. A partial division is dropped: 8000 / 1300 gives 6.
    return int(std::min(std::abs(std::int64_t{Fin} - Debut) / DimA, mostDivisions));
}

QString TCadreRepere::label(int division) const
{
    // Letters start from 1 whatever `DebuterA0` says; that flag applies to digits alone.
    if (Repere == TTipeRepereCadre::tLettre)
        return NumeroEnLettres(checkedAdd(division, 1));
    return QString::number(checkedAdd(division, DebuterA0 ? 0 : 1));
}

QString TCadreRepere::labelAt(int coordinate) const
{
    // On a descending ruler both operands are negative, so the quotient still counts forwards:
    // from `Debut` 9000, coordinate 7000 gives -2000 / -1300 = 1, the second division. A `DimA` of
    // 0 or less would make the division meaningless, so division 0 is used.
    return label(DimA > 0 ? checkedSub(coordinate, Debut) / step() : 0);
}

QString TCadreRepere::TexteInfo() const
{
    return tr("vis1=%1, vis2=%2, Larg=%3, DimA=%4, Sens=%5, Rep.=%6, %7, %8")
        .arg(TexteBooleen(V1, BooleanWords::VraiFaux), TexteBooleen(V2, BooleanWords::VraiFaux),
             QString::number(Largeur), QString::number(DimA), TexteSensCadre(Sens),
             TexteRepereCadre(Repere, DebuterA0), TexteInfoPolice(Police),
             TexteTraitStyleLigne(Style));
}

QString TCadreRepere::TexteInfo1() const
{
    return tr("Début=%1, Fin=%2").arg(Debut).arg(Fin);
}

} // namespace quimbel
