#pragma once

#include "core/foundation/geometry/point.h"
#include "core/output/sheet.h"
#include "core/render/paint_options.h"

namespace quimbel {

/// How many pixels one side of a picture has; the other follows the page.
struct PictureSize {
    enum class Side { width, height, longer };

    int pixels = 5000;
    Side side = Side::longer;
};

/// The picture's size for that folio: the other side follows the page, rounded half to even.
TPoint picturePixels(const TFolio& folio, PictureSize size);

/// Writes a picture of each sheet, without its frame and title block, and links it in the journal.
/// The folder ends with its separator. A failure is an Error.
void writePngFiles(const Sheets& sheets, const QString& folder, PictureSize size,
                   const PaintOptions& painting);

} // namespace quimbel
