#pragma once

#include "core/render/cabinet/cabinet_paint_order.h"

#include <array>
#include <span>

namespace quimbel {

/// The kinds of a cabinet folio as a stored print order numbers them. Graphics and texts of one
/// family are two codes, so that an order can put every text over every graphic.
enum class CabinetPrintKind {
    ImageAP,
    DxfDwgAP,
    Support, ///< The plate, then its three background symbols.
    Rail,
    Goulotte,
    ZoneReserve,
    SymboleContour,
    SymboleTexte,
    Image,
    DessinDsT,
    Courbe,
    BlocCadre,
    BlocTexte,
    FlecheSimpleFleche,
    FlecheSimpleTexte,
    DoubleFlecheFleche,
    DoubleFlecheTexte,
    CotationFleche,
    CotationTexte,
    CotationAttacheFleche,
    CotationAttacheTexte,
    Texte,
    ZoneTexte,
    TableauContour,
    TableauTexte,
    CadreRepere,
    Cartouche,
};

inline constexpr int cabinetPrintKindCount = int(CabinetPrintKind::Cartouche) + 1;

/// The codes of the kinds, from the back of the page to the front.
using CabinetPrintOrder = std::array<int, cabinetPrintKindCount>;

/// "Défaut 1": the codes in rising order.
inline constexpr CabinetPrintOrder defaultCabinetPrintOrder = {0,  1,  2,  3,  4,  5,  6,  7,  8,
                                                               9,  10, 11, 12, 13, 14, 15, 16, 17,
                                                               18, 19, 20, 21, 22, 23, 24, 25, 26};

/// "Défaut 2": texts of symbols, blocks, arrows and dimensions under the plate and the drawings.
inline constexpr CabinetPrintOrder textsFirstCabinetPrintOrder = {
    0, 1, 7, 11, 13, 15, 17, 21, 22, 24, 2,  3,  4, 5,
    6, 8, 9, 10, 12, 19, 20, 14, 16, 18, 23, 25, 26};

/// The layers that one code paints, in their order.
CabinetPaintOrder cabinetPaintKinds(CabinetPrintKind kind);

/// The layers of a stored order, without the entries that name no kind.
CabinetPaintOrder cabinetPrintOrder(std::span<const int> stored);

/// A stored order in which every code stands once: those that a damaged order lacks come last.
CabinetPrintOrder completedCabinetPrintOrder(std::span<const int> stored);

} // namespace quimbel
