#pragma once

#include "core/model/cabinet/cabinet.h"
#include "core/model/document/file/document_sections.h"

// The sections of a cabinet that its block file has too: rails, ducts and reserved zones.

namespace quimbel {

/// A rail or a duct line carries that scale.
using ScaleOfFolio = std::function<double(int folio)>;

void writeCabinetObjects(SectionWriter& out, const TArmoire& cabinet, const ScaleOfFolio& scale);
void readCabinetObjects(SectionReader& in, TArmoire& cabinet);

} // namespace quimbel
