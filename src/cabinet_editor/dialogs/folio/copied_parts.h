#pragma once

#include "core/editor/host/document_kind.h"

namespace quimbel::mokran {

/// The parts of the visible folio that a new cabinet folio may copy, scale and plate included.
std::vector<DocumentKind::CopiedPart> cabinetCopiedParts();

} // namespace quimbel::mokran
