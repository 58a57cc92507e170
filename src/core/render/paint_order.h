#pragma once

#include <QList>

#include <span>

namespace quimbel {

/// The layers of a folio. Up to `Cartouche`, the numbers are those of the stored print order.
/// Which of them a document has, and in what order the screen paints them, each kind of document
/// says for itself: see document_painters.h.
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

/// The order stored in the options, without the entries that name no printable kind.
PaintOrder printOrder(std::span<const int> stored);

} // namespace quimbel
