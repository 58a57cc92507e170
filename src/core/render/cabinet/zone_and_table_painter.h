#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class TTableau;
class TZoneReserve;

/// The frame and the text of a reserved zone, as a drawing with text.
void DessinerZoneReserve(const PaintContext& context, const TZoneReserve& zone);

/// Pass 0: the title, then the cells; 1 to 3: the title alone; 4: the cells alone; any other
/// value, nothing. The title shows only when it is visible.
void DessinerTableauMK(const PaintContext& context, const TTableau& table, int pass);

} // namespace quimbel
