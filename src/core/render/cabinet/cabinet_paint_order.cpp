/*
 * Fixes the order in which layers are painted for the window, previews and metafiles; a later kind
 * covers an earlier one.
 */
#include "core/render/cabinet/cabinet_paint_order.h"

namespace quimbel {

using enum CabinetPaintKind;

CabinetPaintOrder cabinetBackgroundOrder()
{
    return {ImageAP, DxfDwgAP};
}

CabinetPaintOrder cabinetForegroundOrder()
{
    return {CadreRepere, Cartouche, Support,   SymboleAP, Rail,    Goulotte, ZoneReserve, Symbole,
            Image,       DessinDsT, DessinDaT, Courbe,    Tableau, Texte,    ZoneTexte,   Note};
}

CabinetPaintOrder cabinetScreenOrder()
{
    return cabinetBackgroundOrder() + cabinetForegroundOrder();
}

// Written out rather than derived from the screen order, so a layer added there must be added here
// too.
CabinetPaintOrder cabinetPreviewOrder()
{
    return {ImageAP,   DxfDwgAP, CadreRepereTextes, Cartouche, Support,  SymboleAP,
            Rail,      Goulotte, ZoneReserve,       Symbole,   Image,    DessinDsT,
            DessinDaT, Courbe,   Tableau,           Texte,     ZoneTexte};
}

// Rails, ducts and mounted symbols come after the drawings here and cover them, the reverse of the
// screen. ImageAP and DxfDwgAP are left out.
CabinetPaintOrder cabinetMetafileOrder()
{
    return {Support,     SymboleAP, Image,   DessinDsT, DessinDaT, Courbe,      Rail,     Goulotte,
            ZoneReserve, Symbole,   Tableau, Texte,     ZoneTexte, CadreRepere, Cartouche};
}

} // namespace quimbel
