#pragma once

#include "core/render/folio/view_marks.h"

namespace quimbel {
class SymbolHost;
}

namespace quimbel::plenor {

/// The grid of a drawing dialog's preview is drawn as the window draws its own.
PreviewGrid previewGridOf(const SymbolHost& host);

} // namespace quimbel::plenor
