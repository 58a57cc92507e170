#pragma once

#include "core/output/document_exports.h"

namespace quimbel {

/// A cabinet folio's kinds in the order in which they go to CAD files: frame and title block,
/// plate, support symbols, images, drawings, curves, rails, ducts, reserved zones, symbols,
/// tables, texts. Rails, ducts and the plate are drawn at the folio's scale.
std::vector<CadKindExport> cabinetCadKinds();

} // namespace quimbel
