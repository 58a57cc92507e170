#pragma once

#include "core/foundation/page.h"
#include "core/output/sheet.h"
#include "core/render/paint_context.h"

#include <functional>
#include <optional>

namespace quimbel {

inline constexpr double hundredthsInAnInch = 2540;

/// Paints a folio in place of its kind's own painter, for a program with print orders of its own.
using PrintedFolioPainter = std::function<void(const PaintContext&, const Sheet&)>;

/// Where a folio fitted to its paper lies on it.
enum class FitRule {
    /// Its working area's corner on the corner of the paper's printable area.
    WorkingArea,
    /// Scaled as its working area to the whole paper, taken in whole tenths of a millimetre, with
    /// the corner of its page on the paper's: the pages of a PDF file.
    PageCorner,
};

/// How folios reach paper, a PDF file or the preview of either.
struct PrintStyle {
    PaintOptions painting;
    /// The working area of each folio fills this paper inside its margins. Without it, the folio's
    /// own page is the paper, at true size.
    std::optional<TPage> fittedTo;
    FitRule fitRule = FitRule::WorkingArea;
    bool stamp = false;          ///< The program's name and version, in the bottom right corner.
    PrintedFolioPainter painter; ///< None: the document kind's painter.

    TPage paperOf(const Sheet& sheet) const;
};

/// From the model to a device whose origin is the corner of the paper, and that has `density`
/// units to a hundredth of a millimetre.
ViewTransform paperTransform(const Sheet& sheet, const PrintStyle& style, double density);

/// The style of each sheet, where the documents of one output differ.
using SheetStyles = std::function<const PrintStyle&(const Sheet&)>;

void paintPrintedSheet(QPainter& painter, const Sheet& sheet, const PrintStyle& style,
                       const ViewTransform& view);

} // namespace quimbel
