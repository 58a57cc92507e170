#pragma once

#include "core/render/folio/view_marks.h"

namespace quimbel {
class SymbolHost;
}

namespace quimbel::plenor {

/// The grid of a drawing dialog's preview is drawn as the window last drew its own: lines,
/// big points or small points.
PreviewGrid previewGridOf(const SymbolHost& host);

} // namespace quimbel::plenor
