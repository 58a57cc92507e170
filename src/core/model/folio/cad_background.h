#pragma once

#include "core/formats/cad/flat/flattener.h"

namespace quimbel {

class TFolio;
struct TDxfDwgArrierePlan;

/// A DXF or DWG file as folios show it: its model space, with every layer.
struct CadBackground {
    cad::Drawing drawing;
    cad::FlatDrawing flat;

    /// On a folio, in millimetres.
    QSizeF sizeAt(double zoom) const;
    /// Where the extents fall on a folio, by its record; in model units.
    QRectF placeOn(const TFolio& folio) const;
};

/// Throws an Error that names the file. One that has not changed is read once, however many
/// folios show it, and so is one that fails.
std::shared_ptr<const CadBackground> loadCadBackground(const QString& path);

/// Null when the background is hidden, missing or unreadable.
std::shared_ptr<const CadBackground> visibleCadBackground(const TDxfDwgArrierePlan& record);

} // namespace quimbel
