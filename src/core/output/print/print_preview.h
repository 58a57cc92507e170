#pragma once

#include "core/output/print/printed_sheet.h"

namespace quimbel {

/// Says that a printer's paper is too small for a page, or its margins too wide; else empty.
QString paperWarning(const TPage& page, const TPage& printer);

/// The sheet as it will come out, in the middle of a box, with in red what the printer's paper and
/// margins will cut.
void paintPrintPreview(QPainter& painter, const QRect& box, const Sheet& sheet,
                       const PrintStyle& style, const TPage& printer);

} // namespace quimbel
