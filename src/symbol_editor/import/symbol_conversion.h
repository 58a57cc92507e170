#pragma once

#include "core/model/symbol/symbol.h"
#include "symbol_editor/import/ignored_entities.h"
#include "symbol_editor/import/import_settings.h"
#include "symbol_editor/import/walked_drawing.h"

namespace quimbel::plenor {

/// What the conversion of a drawing met beside the objects that it made.
struct ConversionReport {
    IgnoredCounts ignored;
    /// The texts, as the drawing has them, whose characters that the symbol file reserves were
    /// replaced by blanks.
    QStringList repairedTexts;
};

/// The symbol point of a point of the drawing: (F × x + 800, −(F × y + 800)), halves rounded to
/// the even neighbour. Throws an Error beyond what a symbol can hold.
TPoint symbolPoint(QPointF placed, int factor);

/// Appends to the symbol the outlines, arcs, closed outlines and texts that the kept entities
/// make. Throws an Error, and leaves the symbol half filled, when a coordinate or a length goes
/// beyond what a symbol can hold.
ConversionReport convertEntities(const WalkedDrawing& drawing, const CadImportSettings& settings,
                                 TSymbole& symbol);

} // namespace quimbel::plenor
