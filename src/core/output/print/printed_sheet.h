#pragma once

#include "core/foundation/page.h"
#include "core/output/sheet.h"
#include "core/render/paint_context.h"

#include <optional>

namespace quimbel {

inline constexpr double hundredthsInAnInch = 2540;

/// How folios reach paper, a PDF file or the preview of either.
struct PrintStyle {
    PaintOptions painting;
    /// The working area of each folio fills this paper inside its margins. Without it, the folio's
    /// own page is the paper, at true size.
    std::optional<TPage> fittedTo;
    bool stamp = false; ///< The program's name and version, in the bottom right corner.

    TPage paperOf(const Sheet& sheet) const;
};

/// From the model to a device whose origin is the corner of the paper, and that has `density`
/// units to a hundredth of a millimetre.
ViewTransform paperTransform(const Sheet& sheet, const PrintStyle& style, double density);

void paintPrintedSheet(QPainter& painter, const Sheet& sheet, const PrintStyle& style,
                       const ViewTransform& view);

} // namespace quimbel
