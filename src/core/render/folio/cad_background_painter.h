#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class TFolio;

/// The folio's DXF or DWG background, when it is visible. An editor's view says why one that is
/// unreadable or oversized does not show.
void DessinerDxfDwgAP(const PaintContext& context, const TFolio& folio);

} // namespace quimbel
