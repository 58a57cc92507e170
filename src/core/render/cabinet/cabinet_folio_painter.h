#pragma once

#include "core/render/cabinet/cabinet_paint_order.h"
#include "core/render/cabinet/rail_painter.h"
#include "core/render/symbol/symbol_painter.h"

namespace quimbel {

class TArmoire;

/// What the window, the previews and the metafiles draw differently of a cabinet folio.
struct CabinetLayers {
    CabinetPaintOrder order = cabinetScreenOrder();
    /// Of the folio's three background symbols.
    PaintedParts supportSymbols = {};
    /// Of the mounted symbols: a print may leave out their plain backgrounds.
    PaintedParts symbols = {};
    RailAxis railAxis = RailAxis::Hidden;
    /// Moves the plate alone, for a block's picture.
    TPoint plateOffset = {};
};

/// Paints one layer of the context's folio, at the context's folio scale.
void paintCabinetKind(const PaintContext& context, const TArmoire& cabinet, CabinetPaintKind kind,
                      const CabinetLayers& layers);

/// Paints the layers of one folio in their order, at that folio's scale, but not the sheet under
/// them. Nothing is drawn for a folio that the cabinet does not have. A pure function of the
/// cabinet and the context, so that a window may keep the picture.
void paintCabinetFolio(const PaintContext& context, const TArmoire& cabinet, int folio,
                       const CabinetLayers& layers = {});

/// The context for painting objects of that folio one by one, as tools do for their ghosts.
PaintContext onCabinetFolio(const PaintContext& context, const TArmoire& cabinet, int folio);

} // namespace quimbel
