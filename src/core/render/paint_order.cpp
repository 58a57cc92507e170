#include "core/render/paint_order.h"

namespace quimbel {

PaintOrder backgroundOrder()
{
    return {PaintKind::ImageAP, PaintKind::DxfDwgAP, PaintKind::SymboleAP};
}

PaintOrder foregroundOrder()
{
    using enum PaintKind;
    return {CadreRepere,  Cartouche,      Image,          DessinDsT,   DessinDaT,
            Courbe,       SymboleContour, SymboleTexte,   FilBus,      DefCable,
            Jonction,     Numero,         RenvoiFolio,    EntreeCable, BornierContour,
            BornierTexte, TableauTexte,   TableauContour, Texte,       ZoneTexte,
            Note};
}

PaintOrder screenOrder()
{
    static const PaintOrder order = backgroundOrder() + foregroundOrder();
    return order;
}

PaintOrder printOrder(std::span<const int> stored)
{
    PaintOrder order;
    for (const int kind : stored) {
        if (kind >= 0 && kind <= int(PaintKind::Cartouche))
            order.append(PaintKind(kind));
    }
    return order;
}

} // namespace quimbel
