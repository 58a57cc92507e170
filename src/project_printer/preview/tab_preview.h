#pragma once

#include "core/foundation/page.h"
#include "core/output/sheet.h"
#include "core/render/cabinet/cabinet_folio_painter.h"
#include "core/render/paint_options.h"

#include <QRect>

#include <functional>

class QPainter;

namespace quimbel::tessup {

/// The printer whose paper the previews measure the pages against.
struct PreviewPrinter {
    std::function<bool()> present;
    /// Its paper and unprintable margins, those cut to whole millimetres on request.
    std::function<TPage(bool landscape, bool wholeMillimetres)> page;
    std::function<bool()> landscape; ///< Its present orientation.
};

/// The active printer, unless another was installed; returns the previous one.
PreviewPrinter installPreviewPrinter(PreviewPrinter printer);
const PreviewPrinter& previewPrinter();

/// What an option tab asks of the folio it previews and prints.
struct PrintChoices {
    bool respectPage = true; ///< "Respecter la mise en page définie", else fit to the printer.
    PaintOptions options;    ///< The kinds in print order, less those not ticked.
    CabinetLayers cabinet;   ///< The same for a cabinet folio.
};

/// How the printer's paper compares with the page that the preview shows.
struct PageCheck {
    bool pageTooSmall = false;    ///< Shorter by more than half a millimetre.
    bool marginsTooSmall = false; ///< On one side at least, the printer cannot print so close.

    /// "Page trop petite" and the like; empty when all fits.
    QString warning() const;
};

/// The page shown: the folio's own, or the printer's for its present orientation.
TPage shownPage(const TFolio& folio, bool respectPage);
PageCheck checkPage(const TPage& shown, const TPage& printer, const TPage& printerMargins);
/// The check for a sheet as `paintTabPreview` shows it.
PageCheck checkSheet(const Sheet& sheet, bool respectPage);

/// The sheet on its page, fitted into the top left of the area, with the printer's unprintable
/// margins and red marks where the printer's paper or margins fall short.
void paintTabPreview(QPainter& painter, const QRect& area, const Sheet& sheet,
                     const PrintChoices& choices);

/// Paints the folio alone, with the context set: the schematic's kinds or the cabinet's.
void paintSheet(const PaintContext& context, const Sheet& sheet, const PrintChoices& choices);

} // namespace quimbel::tessup
