#pragma once

#include "core/output/sheet.h"
#include "project_printer/options/tessup_options.h"

#include <QImage>

class QPainter;

namespace quimbel::tessup {

/// The reduced picture of a whole folio: every part shown, in the options' colours for its kind
/// of document, the sheet white on silver from the top left of `size`.
void paintFolioPicture(QPainter& painter, QSize size, const Sheet& sheet, const TOption& options);

/// The same as an image whose longer side is `longerSide` pixels, in the page's proportions.
QImage folioPicture(const Sheet& sheet, int longerSide, const TOption& options);

} // namespace quimbel::tessup
