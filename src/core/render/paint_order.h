#pragma once

#include <QList>

#include <span>

namespace quimbel {

/// The layers of a folio. Up to `Cartouche`, the numbers are those of the stored print order.
enum class PaintKind {
    ImageAP,
    DxfDwgAP,
    SymboleAP,
    TensionTexte,
    CourantTexte,
    Numero,
    SymboleTexte,
    BornierTexte,
    Texte,
    TableauTexte,
    Image,
    ZoneTexte,
    DessinDsT,
    Courbe,
    BlocCadre,
    BlocTexte,
    TensionFleche,
    CourantFleche,
    SymboleContour,
    FilBus,
    Jonction,
    RenvoiFolio,
    EntreeCable,
    BornierContour,
    TableauContour,
    DefCable,
    CadreRepere,
    Cartouche,
    DessinDaT, ///< Blocks and arrows together, whole and in their list's order.
    Note,
};

using PaintOrder = QList<PaintKind>;

/// What lies under an editor's grid, and what lies over it.
PaintOrder backgroundOrder();
PaintOrder foregroundOrder();
/// Both, one after the other.
PaintOrder screenOrder();

/// The order stored in the options, without the entries that name no printable kind.
PaintOrder printOrder(std::span<const int> stored);

} // namespace quimbel
