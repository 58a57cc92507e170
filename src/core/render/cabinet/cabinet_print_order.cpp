/*
 * Turns print codes, kept as plain integers, into the layers that the folio painter understands.
 * cabinetPrintOrder translates a list as it stands, while completedCabinetPrintOrder stays with
 * the codes and makes a full list of them, each once.
 */
#include "core/render/cabinet/cabinet_print_order.h"

#include <algorithm>

namespace quimbel {

CabinetPaintOrder cabinetPaintKinds(CabinetPrintKind kind)
{
    using P = CabinetPaintKind;
    switch (kind) {
    case CabinetPrintKind::ImageAP:
        return {P::ImageAP};
    case CabinetPrintKind::DxfDwgAP:
        return {P::DxfDwgAP};
    case CabinetPrintKind::Support:
        // The one print kind that gives two layers: the plate, then the background symbols over
        // it.
        return {P::Support, P::SymboleAP};
    case CabinetPrintKind::Rail:
        return {P::Rail};
    case CabinetPrintKind::Goulotte:
        return {P::Goulotte};
    case CabinetPrintKind::ZoneReserve:
        return {P::ZoneReserve};
    case CabinetPrintKind::SymboleContour:
        return {P::SymboleContour};
    case CabinetPrintKind::SymboleTexte:
        return {P::SymboleTexte};
    case CabinetPrintKind::Image:
        return {P::Image};
    case CabinetPrintKind::DessinDsT:
        return {P::DessinDsT};
    case CabinetPrintKind::Courbe:
        return {P::Courbe};
    case CabinetPrintKind::BlocCadre:
        return {P::BlocCadre};
    case CabinetPrintKind::BlocTexte:
        return {P::BlocTexte};
    case CabinetPrintKind::FlecheSimpleFleche:
        return {P::FlecheSimpleFleche};
    case CabinetPrintKind::FlecheSimpleTexte:
        return {P::FlecheSimpleTexte};
    case CabinetPrintKind::DoubleFlecheFleche:
        return {P::DoubleFlecheFleche};
    case CabinetPrintKind::DoubleFlecheTexte:
        return {P::DoubleFlecheTexte};
    case CabinetPrintKind::CotationFleche:
        return {P::CotationFleche};
    case CabinetPrintKind::CotationTexte:
        return {P::CotationTexte};
    case CabinetPrintKind::CotationAttacheFleche:
        return {P::CotationAttacheFleche};
    case CabinetPrintKind::CotationAttacheTexte:
        return {P::CotationAttacheTexte};
    case CabinetPrintKind::Texte:
        return {P::Texte};
    case CabinetPrintKind::ZoneTexte:
        return {P::ZoneTexte};
    case CabinetPrintKind::TableauContour:
        return {P::TableauContour};
    case CabinetPrintKind::TableauTexte:
        return {P::TableauTexte};
    case CabinetPrintKind::CadreRepere:
        return {P::CadreRepere};
    case CabinetPrintKind::Cartouche:
        return {P::Cartouche};
    }
    // Reached only by a value that is none of the enumerators. With no default above, a compiler
    // can warn when a new kind has no case.
    return {};
}

CabinetPaintOrder cabinetPrintOrder(std::span<const int> stored)
{
    CabinetPaintOrder order;
    for (const int code : stored) {
        // The range is checked before the cast. Unknown codes are dropped, but repeated ones are
        // kept and give their layers twice.
        if (code >= 0 && code < cabinetPrintKindCount)
            order += cabinetPaintKinds(CabinetPrintKind(code));
    }
    return order;
}

// Stored codes keep their order and the missing ones follow in the default order. A stored 3, 3,
// -1, 0 gives 3, 0, then the defaults without 3 and 0. The result is full only if the default
// order holds every code, as unfilled places would stay 0, itself a valid code.
CabinetPrintOrder completedCabinetPrintOrder(std::span<const int> stored)
{
    CabinetPrintOrder order{};
    std::array<bool, cabinetPrintKindCount> taken{};
    std::size_t next = 0;
    const auto take = [&](int code) {
        // Each code passes once at most, so next cannot run past the end of the array.
        if (code < 0 || code >= cabinetPrintKindCount || taken.at(std::size_t(code)))
            return;
        taken.at(std::size_t(code)) = true;
        order.at(next++) = code;
    };
    for (const int code : stored)
        take(code);
    // Must follow the stored codes: run first, the defaults would take every place and the stored
    // order would be lost.
    for (const int code : defaultCabinetPrintOrder)
        take(code);
    return order;
}

} // namespace quimbel
