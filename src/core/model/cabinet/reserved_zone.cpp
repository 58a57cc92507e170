/*
 * Gives a reserved zone its initial look and tests whether a box meets a zone of a given folio.
 */
#include "core/model/cabinet/reserved_zone.h"

#include "core/foundation/geometry/rectangle.h"

namespace quimbel {

void TZoneReserve::Init()
{
    Echelle = 1.0;
    TypeZr = TTypeZoneReserve::tzr0;
    Tipe = TDessinAvecTexte::dat_fct;
    Text = tr("Zone de réserve");
    Police = {};
    Style.ColorT = Style.ColorInt = defaultColor;
    Style.Width = defaultWidth;
    Style.StyleR = TPenStyle::psSolid;
    Style.BrushInt = TBrushStyle::bsBDiagonal;
}

bool TListZoneReserve::TailleSurZone(const TTaille& box, int folio) const
{
    // The search stops at a zone that meets the box; null means that the folio has none.
    return firstOnFolio(folio, [&](const TZoneReserve& zone) {
               return TaillesSeChevauchent(zone.Taille(), box);
           }) != nullptr;
}

} // namespace quimbel
