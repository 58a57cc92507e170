#pragma once

#include <QList>

namespace quimbel {

/// The layers of a cabinet folio, each one list or one part of the sheet.
enum class CabinetPaintKind {
    ImageAP,
    DxfDwgAP,
    CadreRepere,       ///< Each ruler's lines, then its labels.
    CadreRepereTextes, ///< The labels of both rulers, then their lines.
    Cartouche,
    Support,
    SymboleAP,
    Rail,
    Goulotte,
    ZoneReserve,
    Symbole,
    Image,
    DessinDsT,
    DessinDaT,
    Courbe,
    Tableau,
    Texte,
    ZoneTexte,
    Note,
    // What the print order draws apart, graphics and texts in separate layers.
    SymboleContour,
    SymboleTexte,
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
    TableauContour,
    TableauTexte,
};

using CabinetPaintOrder = QList<CabinetPaintKind>;

/// What lies under the window's grid, and what lies over it.
CabinetPaintOrder cabinetBackgroundOrder();
CabinetPaintOrder cabinetForegroundOrder();
/// Both, one after the other.
CabinetPaintOrder cabinetScreenOrder();

/// A folio's reduced picture: the window's order without notes.
CabinetPaintOrder cabinetPreviewOrder();

/// A metafile: the plate and the drawings first, the frame and the title block last, no notes.
CabinetPaintOrder cabinetMetafileOrder();

} // namespace quimbel
