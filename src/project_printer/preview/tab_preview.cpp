/*
 * Shows a folio in an option tab as the printer would render it, and tells whether its page and
 * margins fit the paper. Printer facts come through one replaceable set of functions, which the
 * checks and the drawing both consult. The preview scales the page to the area, paints the folio,
 * then lays the printer's marks over it. `paintSheet` does the folio itself and serves printing as
 * well.
 */
#include "project_printer/preview/tab_preview.h"

#include "core/foundation/program/identity.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/text/text.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/folio/folio_painter.h"
#include "core/widgets/printer/printer.h"

#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace quimbel::tessup {
namespace {

/// The printer's paper may be this much shorter before the page is said not to fit.
constexpr int pageTolerance = 50;
// Where the frame begins in the folio's own coordinates; sheetView subtracts it.
constexpr int frameOrigin = 400;
const QColor silver = QColor(192, 192, 192);

// The functions ask at each call instead of keeping an answer, so a change of printer or
// orientation shows at the next drawing.
PreviewPrinter activePreviewPrinter()
{
    return {
        .present = [] { return ImprimantePresente(); },
        .page =
            [](bool landscape, bool wholeMillimetres) {
                return LireInfosImprimante(landscape, wholeMillimetres);
            },
        .landscape =
            [] { return activePrinter().pageLayout().orientation() == QPageLayout::Landscape; }};
}

// Built at the first use, so it doesn't depend on the order in which static objects start.
PreviewPrinter& installedPrinter()
{
    static PreviewPrinter printer = activePreviewPrinter();
    return printer;
}

TPage printerPage(bool landscape, bool wholeMillimetres)
{
    return previewPrinter().page(landscape, wholeMillimetres);
}

bool isLandscape(const TPage& page)
{
    return page.Orientation == TPrinterOrientation::poLandscape;
}

/// The largest rectangle of the page's proportions from the area's top left corner.
QSize fittedPage(const TPage& page, QSize area)
{
    const auto across = [](int length, int a, int b) {
        return int(std::lround(double(length) * a / b));
    };
    const int W = area.width();
    const int H = area.height();
    // Chooses which side to fill first; if the other side then overflows, the second formula takes
    // over. A landscape page of 2970 x 2100 in an area of 500 x 400 first gives 566 x 400, too
    // wide, and ends as 500 x 354. Both sides of the page must be above zero, since each may
    // divide.
    if (isLandscape(page) ? W < H : H >= W) {
        QSize byWidth(W, across(W, page.Y, page.X));
        return byWidth.height() > H ? QSize(across(H, page.X, page.Y), H) : byWidth;
    }
    QSize byHeight(across(H, page.X, page.Y), H);
    return byHeight.width() > W ? QSize(W, across(W, page.Y, page.X)) : byHeight;
}

struct PixelMargins {
    int top, bottom, right, left;
};

PixelMargins inPixels(const TPage& page, double scale)
{
    const auto px = [scale](int value) { return int(std::lround(value * scale)); };
    // The order follows the struct: top, bottom, right, left.
    return {px(page.mH), px(page.mB), px(page.mD), px(page.mG)};
}

// With the page respected, the scale is the page's own and the offset brings the frame's origin to
// the corner: -40 pixels at scale 0.1. Otherwise the work area is enlarged or reduced to fit
// between the margins. With 263 x 380 pixels free and a work area of 1900 x 2770, the ratios are
// 0.1384 and 0.1372; the smaller is taken so that neither side overflows.
ViewTransform sheetView(const TFolio& folio, bool respectPage, QSize page, PixelMargins margins,
                        double scale)
{
    if (respectPage)
        return {scale, QPointF(-frameOrigin * scale, -frameOrigin * scale)};
    const double zoom =
        std::min(double(page.width() - margins.left - margins.right) / folio.DimTravail.X,
                 double(page.height() - margins.top - margins.bottom) / folio.DimTravail.Y);
    return {zoom, QPointF(std::round((-folio.MargeG - frameOrigin) * zoom) + margins.left,
                          std::round((-folio.MargeH - frameOrigin) * zoom) + margins.top)};
}

// Comes after the folio because it covers: silver hides what passes the page, and white hides what
// falls in the unprintable bands. The lines are drawn last, over those bands.
void paintPrinterMarks(QPainter& painter, QSize area, QSize page, const TPage& shown, double scale)
{
    const int w = page.width();
    const int h = page.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(silver);
    painter.drawRect(0, h, area.width(), area.height() - h);
    painter.drawRect(w, 0, area.width() - w, area.height());

    const TPage printer = printerPage(isLandscape(shown), false);
    const PixelMargins unprintable = inPixels(printer, scale);
    painter.setBrush(Qt::white);
    // The bands start one pixel in, so that the page's black outline stays visible. A QRect made
    // from two points includes both.
    painter.drawRect(QRect(QPoint(1, 1), QPoint(w - 1, unprintable.top)));
    painter.drawRect(QRect(QPoint(1, 1), QPoint(unprintable.left, h - 1)));
    painter.drawRect(QRect(QPoint(1, h - unprintable.bottom), QPoint(w - 1, h - 1)));
    painter.drawRect(QRect(QPoint(w - unprintable.right, 1), QPoint(w - 1, h - 1)));

    const PixelMargins margins = inPixels(shown, scale);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(
        QRect(QPoint(margins.left, margins.top), QPoint(w - margins.right, h - margins.bottom)));

    // The margins are compared with the printer's margins in whole millimetres, but the lines
    // below are drawn at its exact ones.
    const TPage rounded = printerPage(isLandscape(shown), true);
    const PageCheck check = checkPage(shown, printer, rounded);
    if (check.pageTooSmall) {
        // Outlines the printer's paper at the page's scale, to show how much of the page it can
        // hold.
        painter.setPen(QPen(Qt::red, 2));
        painter.drawRect(0, 0, int(std::lround(printer.X * scale)),
                         int(std::lround(printer.Y * scale)));
    }
    painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
    // Each side is judged alone, and a margin equal to the printer's draws no line.
    if (shown.mH < rounded.mH)
        painter.drawLine(0, unprintable.top, w, unprintable.top);
    if (shown.mB < rounded.mB)
        painter.drawLine(0, h - unprintable.bottom, w, h - unprintable.bottom);
    if (shown.mD < rounded.mD)
        painter.drawLine(w - unprintable.right, 0, w - unprintable.right, h);
    if (shown.mG < rounded.mG)
        painter.drawLine(unprintable.left, 0, unprintable.left, h);
}

} // namespace

// Gives back the former set, so that a caller can install its own for a while and then restore it.
PreviewPrinter installPreviewPrinter(PreviewPrinter printer)
{
    return std::exchange(installedPrinter(), std::move(printer));
}

// The reference stays valid after a new installation and then reads the new functions.
const PreviewPrinter& previewPrinter()
{
    return installedPrinter();
}

QString PageCheck::warning() const
{
    // The double case is tested first, or the page's message alone would hide the margins.
    if (pageTooSmall && marginsTooSmall)
        return tr("Page et marge trop petites");
    if (pageTooSmall)
        return tr("Page trop petite");
    if (marginsTooSmall)
        return tr("Marges trop petites");
    return {};
}

// When the page isn't respected, the paper is the printer's, turned as the printer is set and not
// as the folio.
TPage shownPage(const TFolio& folio, bool respectPage)
{
    return respectPage ? folio.Page() : printerPage(previewPrinter().landscape(), false);
}

// Only the size has a tolerance: for a page 2970 long, paper of 2920 is accepted and paper of 2919
// is too small. A margin one unit short already counts.
PageCheck checkPage(const TPage& shown, const TPage& printer, const TPage& printerMargins)
{
    return {.pageTooSmall =
                printer.X + pageTolerance < shown.X || printer.Y + pageTolerance < shown.Y,
            .marginsTooSmall = shown.mH < printerMargins.mH || shown.mB < printerMargins.mB ||
                               shown.mD < printerMargins.mD || shown.mG < printerMargins.mG};
}

PageCheck checkSheet(const Sheet& sheet, bool respectPage)
{
    // The document is tested for null before it is used. What can't be judged gives an empty
    // check, whose warning is an empty text.
    if (!previewPrinter().present() || !sheet.document || !sheet.document->FolioValide(sheet.index))
        return {};
    const TPage shown = shownPage(sheet.folio(), respectPage);
    return checkPage(shown, printerPage(isLandscape(shown), false),
                     printerPage(isLandscape(shown), true));
}

namespace {

/// The end of the frame's marks, or the page's corner when the folio shows none.
TPoint watermarkPoint(const TFolio& folio)
{
    const bool marks = folio.CH.V1 || folio.CH.V2 || folio.CG.V1 || folio.CG.V2;
    if (marks)
        return {folio.CH.Fin, folio.CG.Fin};
    const TPage page = folio.Page();
    return {page.X, page.Y};
}

void paintWatermark(const PaintContext& context, const Sheet& sheet)
{
    constexpr int rightAligned = 2;
    const TTexte text(sheet.index, watermarkPoint(sheet.folio()),
                      "Zarvel " + TexteVersionLogiciel(), {}, rightAligned, TPolice{});
    // The context received is const, so the folio is set in a copy.
    PaintContext onFolio = context;
    onFolio.document = sheet.document;
    onFolio.folio = sheet.index;
    paint(onFolio, text);
}

} // namespace

void paintSheet(const PaintContext& context, const Sheet& sheet, const PrintChoices& choices)
{
    // The watermark comes after the folio and thus lies on top of it.
    if (const auto* cabinet = dynamic_cast<const TArmoire*>(sheet.document))
        paintCabinetFolio(context, *cabinet, sheet.index, choices.cabinet);
    else
        paintFolio(context, *sheet.document, sheet.index);
    if (OptionDossier.InclureFiligraneVersion)
        paintWatermark(context, sheet);
}

void paintTabPreview(QPainter& painter, const QRect& area, const Sheet& sheet,
                     const PrintChoices& choices)
{
    painter.fillRect(area, silver);
    // Tested before the page is asked for, because the marks below rely on the printer's
    // measurements. Past this point the sheet must have a document.
    if (!previewPrinter().present()) {
        painter.setPen(Qt::black);
        painter.drawText(QPoint(10, 20), tr("Aucune imprimante connectée"));
        return;
    }
    if (!sheet.document->FolioValide(sheet.index))
        return;
    const TFolio& folio = sheet.folio();
    const TPage shown = shownPage(folio, choices.respectPage);
    // Both sides are used as divisors from here on.
    if (shown.X <= 0 || shown.Y <= 0)
        return;
    const QSize page = fittedPage(shown, area.size());
    // Pixels per page unit: a page 2100 wide shown on 283 pixels gives about 0.135. Margins and
    // marks use the same factor.
    const double scale = double(page.width()) / shown.X;
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, page.width(), page.height());

    PaintOptions options = choices.options;
    options.screenItems = false;
    const ViewTransform view =
        sheetView(folio, choices.respectPage, page, inPixels(shown, scale), scale);
    // Keeps smoothing and whatever the folio's drawing changes in the painter away from the marks
    // that follow.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintSheet(PaintContext(painter, view, options), sheet, choices);
    painter.restore();
    paintPrinterMarks(painter, area.size(), page, shown, scale);
}

} // namespace quimbel::tessup
